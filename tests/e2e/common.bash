# Sourced by the end-to-end scripts (not a test itself: ctest runs only *.sh here).
# ctest reads exit status 77 as "skipped".

skip() {
    echo "SKIP: $*"
    exit 77
}

fail() {
    echo "FAIL: $*"
    exit 1
}
