# Shared by scripts/fuzz.sh and scripts/soak.sh (sourced): the environment of
# the fuzzers, their first inputs and their input sizes.

# Each execution saves and reopens files; in memory that costs no disk flushes.
if [[ -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The document fuzzer starts from the sample documents and the kept
# regression inputs. Large samples (very long lists) slow every execution
# without reaching new code (the panel's walk over a very long list takes
# seconds under the fuzzer's instrumentation); the fuzzer starts from the
# small ones. The ordinary tests open the large samples. The gesture fuzzer
# starts from its kept inputs.
fuzz_prepare_seeds() {
  local root="$1" build="$2"
  local seeds="$build/seeds"
  rm -rf "$seeds"
  mkdir -p "$seeds/open_document_fuzzer" "$seeds/gesture_fuzzer"
  "$build/tests/make_sample_documents" "$seeds/open_document_fuzzer"
  find "$root/tests/regression" -maxdepth 1 \( -name '*.linksets' -o -name '*.lnk' \) \
    -exec cp {} "$seeds/open_document_fuzzer/" \;
  find "$seeds/open_document_fuzzer" -size +16k -delete
  if [[ -d "$root/tests/regression/gestures" ]]; then
    find "$root/tests/regression/gestures" -type f ! -name README.md -exec cp {} "$seeds/gesture_fuzzer/" \;
  fi
}

fuzz_seed_folder() { echo "$1/seeds/$2"; }

# Documents up to 64 KB; a gesture input of 4 KB already chooses far more
# gestures than a run makes.
fuzz_max_len() {
  case "$1" in
    gesture_fuzzer) echo 4096 ;;
    *) echo 65536 ;;
  esac
}
