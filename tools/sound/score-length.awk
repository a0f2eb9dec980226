# Reads mftext's listing of a score and prints its length in samples at `rate`.
# Fails if the voices differ in length or the tempo changes.

function fail(message) {
  print score ":1: " message > "/dev/stderr"
  failed = 1
  exit 1
}

function value_of(field) {
  sub(/.*=/, "", field)
  return field + 0
}

/^Header/ { ticks_per_beat = value_of($NF) }

/ Tempo,/ {
  if (beat_microseconds && beat_microseconds != value_of($NF)) fail("the tempo changes")
  beat_microseconds = value_of($NF)
}

# abc2midi ends a track a few ticks after its last bar. The first track holds only the tempo.
/end of track/ && tracks++ {
  voice_beats = int(value_of($1) / ticks_per_beat * 2 + 0.5) / 2
  if (beats && voice_beats != beats) fail("one voice lasts " beats " beats and another " voice_beats)
  beats = voice_beats
}

END {
  if (failed) exit 1
  if (!beats) fail("there are no voices")
  printf "%.0f\n", beats * beat_microseconds / 1e6 * rate
}
