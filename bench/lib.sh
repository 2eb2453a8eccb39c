# Functions of bench/run: setting up dravimol and its peers, the local dictd, and the
# timed groups whose medians and ratios go into the summary. Sourced, not run.
# Expects: root, work, tool, port, runs, import_runs, tabfile, interleaved, summary, results.

dictd_pid=""

# Puts the delivered files into \dravimol on drive c: of $DRAVIMOL_DRIVES.
install_dravimol() {
  local tool=$1 dist=$2
  mkdir -p "$DRAVIMOL_DRIVES"
  "$tool" install --force --from "$dist" >/dev/null
}

# Imports a tab-separated source as dictionary NAME into $DRAVIMOL_DRIVES.
import_dravimol() {
  local tool=$1 name=$2 tsv=$3
  "$tool" import --from tsv "$tsv" --name "$name" --force >/dev/null
}

# One line of the dictd "jargon" format (":headword:definition") per source line;
# the translations of a line are joined with "; ".
tsv_to_jargon() {
  awk -F'\t' '{ d = $2; for (i = 3; i <= NF; i++) d = d "; " $i; print ":" $1 ":" d }' "$1"
}

# The StarDict tabfile source: headword, tab, definition (translations joined).
tsv_to_tab() {
  awk -F'\t' '{ d = $2; for (i = 3; i <= NF; i++) d = d "; " $i; print $1 "\t" d }' "$1"
}

# Builds the peers' copies of a dictionary from its tab-separated text:
# $work/peers/NAME/stardict/dic/NAME.{ifo,idx,dict.dz} and NAME.{index,dict.dz}.
make_peers() {
  local name=$1 tsv=$2
  local dir=$work/peers/$name
  mkdir -p "$dir/stardict/dic"
  tsv_to_tab "$tsv" >"$dir/stardict/dic/$name.tab"
  "$tabfile" "$dir/stardict/dic/$name.tab" >/dev/null 2>&1
  rm "$dir/stardict/dic/$name.tab"
  tsv_to_jargon "$tsv" >"$dir/$name.jargon"
  dictfmt -j --utf8 --silent -s "$name" "$dir/$name" <"$dir/$name.jargon"
  dictzip "$dir/$name.dict"
  chmod -R a+rX "$work"
  # sdcv writes its offset cache on the first look-up; do that outside the timing.
  sdcv -n -x -2 "$dir/stardict" zzzz >/dev/null 2>&1 || true
}

# Starts dictd on 127.0.0.1:$port serving the named dictionaries; waits until it answers.
start_dictd() {
  local conf=$work/dictd.conf log=$work/dictd.log name
  {
    echo "global {"
    echo "  listen_to 127.0.0.1"
    echo "  port $port"
    echo "}"
    echo "access { allow 127.0.0.1 }"
    for name in "$@"; do
      echo "database $name { data \"$work/peers/$name/$name.dict.dz\" index \"$work/peers/$name/$name.index\" }"
    done
  } >"$conf"
  touch "$log"
  chmod 666 "$log"  # dictd drops its privileges before it opens the log
  dictd -c "$conf" -d nodetach -L "$log" >"$work/dictd.out" 2>&1 &
  dictd_pid=$!
  local tries
  for tries in $(seq 1 600); do  # up to a minute: dictd indexes a large dictionary first
    if dict -h 127.0.0.1 -p "$port" -D >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  echo "bench: dictd did not start (see $log)" >&2
  return 1
}

stop_dictd() {
  if [[ -n "$dictd_pid" ]]; then
    kill "$dictd_pid" 2>/dev/null || true
    wait "$dictd_pid" 2>/dev/null || true
    dictd_pid=""
  fi
}

# The wanted word when it is a headword of the source, else the first headword made
# of letters alone.
pick_present() {
  local tsv=$1 wanted=$2
  awk -F'\t' -v w="$wanted" '$1 == w { print w; found = 1; exit }
    !first && $1 ~ /^[A-Za-z]+$/ { first = $1 }
    END { if (!found) print first }' "$tsv"
}

# What each program answered for the word, run once before the timing: its exit
# code (0 found), for sdcv whether it showed the word itself.
answers() {
  local dict=$1 word=$2 dir=$work/peers/$1 ours look sdcv dictd
  "$tool" lookup "$dict" "$word" >/dev/null 2>&1 && ours=found || ours=absent
  look -df "$word" "$dir/$dict.index" >/dev/null 2>&1 && look=found || look=absent
  local shown
  shown=$(sdcv -n -x -2 "$dir/stardict" "$word" 2>/dev/null | grep -cxF -- "-->$word" || true)
  [[ "$shown" -gt 0 ]] && sdcv=found || sdcv=absent
  dict -h 127.0.0.1 -p "$port" -d "$dict" "$word" >/dev/null 2>&1 && dictd=found || dictd=absent
  echo "dravimol $ours, look $look, sdcv $sdcv, dict $dictd"
}

# Median of one command of a hyperfine or interleaved_runs CSV, in milliseconds.
median_ms() {
  awk -F, -v name="$2" 'NR > 1 && $1 == name { printf "%.3f", $4 * 1000 }' "$1"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Whole-process look-up of one word by the four programs. dravimol-dict and look take
# turns run by run; sdcv and dict take theirs apart, since a dict run leaves the
# server's child still ending while the next program starts.
lookup_group() {
  local dict=$1 kind=$2 word=$3
  local dir=$work/peers/$dict csv=$results/lookup-$dict-$kind.csv peers_csv=$results/lookup-$dict-$kind-peers.csv
  echo "== look-up, $dict, $kind word '$word': $(answers "$dict" "$word")" | tee -a "$summary"
  "$interleaved" --warmup 10 --runs "$runs" \
    -n dravimol "$tool lookup $dict $word" \
    -n look "look -df $word $dir/$dict.index" >"$csv"
  "$interleaved" --warmup 10 --runs "$runs" \
    -n sdcv "sdcv -n -x -2 $dir/stardict $word" \
    -n dict "dict -h 127.0.0.1 -p $port -d $dict $word" >"$peers_csv"
  local ours look sdcv dictd_ms
  ours=$(median_ms "$csv" dravimol)
  look=$(median_ms "$csv" look)
  sdcv=$(median_ms "$peers_csv" sdcv)
  dictd_ms=$(median_ms "$peers_csv" dict)
  printf '%-7s %-7s dravimol %7s ms  look %7s ms  sdcv %7s ms  dict %7s ms | dravimol/look %5s (goal <= 1.2)  sdcv/dravimol %6s  dict/dravimol %6s\n' \
    "$dict" "$kind" "$ours" "$look" "$sdcv" "$dictd_ms" \
    "$(ratio "$ours" "$look")" "$(ratio "$sdcv" "$ours")" "$(ratio "$dictd_ms" "$ours")" | tee -a "$summary"
}

# System calls of one look-up of word, counted by strace: dravimol-dict against look.
syscall_group() {
  local dict=$1 word=$2 dir=$work/peers/$1
  strace -f -c -o "$results/syscalls-dravimol.txt" "$tool" lookup "$dict" "$word" >/dev/null 2>&1 || true
  strace -f -c -o "$results/syscalls-look.txt" look -df "$word" "$dir/$dict.index" >/dev/null 2>&1 || true
  local ours look
  ours=$(awk '$NF == "total" { print $(NF - 2) }' "$results/syscalls-dravimol.txt")
  look=$(awk '$NF == "total" { print $(NF - 2) }' "$results/syscalls-look.txt")
  printf 'system calls of a look-up, %s: dravimol %s  look %s\n' "$dict" "$ours" "$look" | tee -a "$summary"
}

# Import of the synthetic source: dravimol-dict import, StarDict tabfile, dictfmt + dictzip.
import_group() {
  local tsv=$1 dir=$work/import csv=$results/import.csv
  mkdir -p "$dir/drives"
  cp "$work/peers/synth/synth.jargon" "$dir/synth.jargon"
  tsv_to_tab "$tsv" >"$dir/synth.tab"
  hyperfine --runs "$import_runs" --export-csv "$csv" --style basic \
    -n dravimol --prepare "rm -rf $dir/dict" \
    "$tool import --from tsv $tsv --name synth --dir $dir/dict >/dev/null" \
    -n tabfile --prepare "rm -f $dir/synth.idx $dir/synth.ifo $dir/synth.dict.dz" \
    "$tabfile $dir/synth.tab >/dev/null 2>&1" \
    -n dictfmt+dictzip --prepare "rm -f $dir/synthd.index $dir/synthd.dict $dir/synthd.dict.dz" \
    "dictfmt -j --utf8 --silent -s synthd $dir/synthd <$dir/synth.jargon && dictzip $dir/synthd.dict" \
    >"$results/import.txt"
  local ours tab fmt
  ours=$(median_ms "$csv" dravimol)
  tab=$(median_ms "$csv" tabfile)
  fmt=$(median_ms "$csv" dictfmt+dictzip)
  printf 'import  %-7s dravimol %7s ms  tabfile %7s ms  dictfmt+dictzip %7s ms | tabfile/dravimol %5s (goal >= 1)  dictfmt/dravimol %5s (goal > 1)\n' \
    "$(wc -l <"$tsv")" "$ours" "$tab" "$fmt" "$(ratio "$tab" "$ours")" "$(ratio "$fmt" "$ours")" | tee -a "$summary"
}

# The text of a FreeDict dictd database as a tabfile source: headword, tab, the
# entry's text with its line ends written as \n.
freedict_to_tab() {
  local pair=$1
  dictunformat "/usr/share/dictd/freedict-$pair.index" < <(zcat "/usr/share/dictd/freedict-$pair.dict.dz") |
    awk 'BEGIN { RS = "_____\n" } NR > 1 { sub(/^\n+/, ""); sub(/\n+$/, ""); i = index($0, "\n"); if (i == 0) next
      head = substr($0, 1, i - 1); def = substr($0, i + 1); gsub(/\\/, "\\\\", def); gsub(/\n/, "\\n", def)
      print head "\t" def }'
}

# Peak resident memory in KiB of one run of a command.
peak_kib() {
  /usr/bin/time -f %M -o "$results/peak.txt" "$@" >/dev/null 2>&1
  cat "$results/peak.txt"
}

# Import of a FreeDict dictionary from its dictd files, against tabfile on the same
# text: medians of runs taking turns, and the peak memory of one run of each.
import_freedict_group() {
  local pair=$1 dir=$work/import-$1 csv=$results/import-$1.csv
  mkdir -p "$dir"
  freedict_to_tab "$pair" >"$dir/$pair.tab"
  local ours=("$tool" import --from dictd "/usr/share/dictd/freedict-$pair.index" --name fdict --dir "$dir/dict" --force)
  local peer=("$tabfile" "$dir/$pair.tab")
  "$interleaved" --warmup 1 --runs "$import_runs" -n dravimol "${ours[*]}" -n tabfile "${peer[*]}" >"$csv"
  local ours_ms tab_ms ours_kib tab_kib
  ours_ms=$(median_ms "$csv" dravimol)
  tab_ms=$(median_ms "$csv" tabfile)
  ours_kib=$(peak_kib "${ours[@]}")
  tab_kib=$(peak_kib "${peer[@]}")
  printf 'import  %-7s dravimol %9s ms %7s KiB  tabfile %9s ms %7s KiB | dravimol/tabfile time %5s (goal < 1)  memory %5s (goal <= 1)\n' \
    "$pair" "$ours_ms" "$ours_kib" "$tab_ms" "$tab_kib" "$(ratio "$ours_ms" "$tab_ms")" \
    "$(ratio "$ours_kib" "$tab_kib")" | tee -a "$summary"
}
