# Sourced by scripts/fuzz and scripts/fuzz-long: builds the libFuzzer targets
# of fuzz/ with clang (AddressSanitizer and UndefinedBehaviorSanitizer) into
# $fuzz_build_dir and lists their names in $fuzz_targets. The corpus of each
# target lives in $fuzz_build_dir/fuzz-corpus/<target>/ and is kept from run to
# run: the fuzzers grow it by thousands of machine-made files, too many to keep
# in the repository, and a fresh clone regains its coverage within seconds.
fuzz_build_dir=${VELMORA_FUZZ_BUILD_DIR:-build-fuzz}
fuzz_corpus_dir=$fuzz_build_dir/fuzz-corpus
fuzz_artifacts_dir=$fuzz_build_dir/fuzz-artifacts
fuzz_logs_dir=$fuzz_build_dir/fuzz-logs
# Inputs up to 1 KiB: room for many records, lines and group pairs of every
# format, while each run of the text readers stays cheap.
fuzz_options=(-max_len=1024)

CC=clang CXX=clang++ cmake -S . -B "$fuzz_build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELMORA_BUILD_FUZZERS=ON -DVELMORA_WERROR=ON -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF >/dev/null

fuzz_targets=()
for source in fuzz/*_fuzz.cpp; do
  fuzz_targets+=("$(basename "$source" .cpp)")
done
cmake --build "$fuzz_build_dir" --parallel "$(nproc)" --target "${fuzz_targets[@]}"
mkdir -p "$fuzz_artifacts_dir" "$fuzz_logs_dir"
for target in "${fuzz_targets[@]}"; do
  mkdir -p "$fuzz_corpus_dir/$target"
done
