# shellcheck shell=bash
# What the sound scripts share.
export LC_ALL=C
export SOX_OPTS='-R -V1 --single-threaded' # the same noise on every run; no chatter
export OMP_NUM_THREADS=1                   # the build already runs a bake on every core
readonly sample_rate=44100

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { # place, message
  echo "$1: $2" >&2
  exit 1
}

# Prints the peak, the mean level and the level of the loudest twentieth of a second, all in dB.
measure() { # file, sox effects to apply first
  sox "$1" -n "${@:2}" stats 2>&1 | awk '
    /^Pk lev dB/ { peak = $4 }
    /^RMS lev dB/ { mean = $4 }
    /^RMS Pk dB/ { loudest = $4 }
    END { sub(/-inf/, -999, peak); sub(/-inf/, -999, mean); sub(/-inf/, -999, loudest); print peak, mean, loudest }'
}

# Prints the gain that brings a level to its target, or as near as leaves the peak some headroom.
gain_towards() { # target, level, peak
  awk -v target="$1" -v level="$2" -v peak="$3" '
    BEGIN { wanted = target - level; most = -1.5 - peak; print (wanted < most ? wanted : most) }'
}

# Prints a sound's line of the index, followed by where it is defined.
list_entry() { # name, music or effect, assets folder, path in it, place
  echo "$1 $2 $((($(soxi -s "$3/$4") * 60 + sample_rate - 1) / sample_rate)) $4 $5"
}

plays_once() { # score
  grep -qx 'N:plays once' "$1"
}
