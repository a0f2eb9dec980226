# Joins the lists that the bakes leave into the index `output`. Fails if two sounds share a name.

{
  place = $0
  sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ /, "", place)
  if ($1 in defined_at) {
    print place ": " $1 " is already defined at " defined_at[$1] > "/dev/stderr"
    failed = 1
  }
  defined_at[$1] = place
  entries = entries $1 " " $2 " " $3 " " $4 "\n"
}

END {
  if (failed) exit 1
  printf "%s", entries > output
}
