// Linked into every test program: the tests clear and fill folders under PELLUM_TEST_ENV_DIR, so
// a test started by hand without it would work on the machine's own folders ("/bin" for
// "$dir/bin"). run-test.sh (through ctest) makes the folder; anything else is refused before a test
// runs.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

bool isPrivateFolder(const char* path) {
    struct stat status {};
    return path != nullptr && path[0] == '/' && std::strcmp(path, "/") != 0 &&
           ::lstat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

[[maybe_unused]] const bool checked = [] {
    if (!isPrivateFolder(std::getenv("PELLUM_TEST_ENV_DIR"))) {
        std::fputs("This test writes only into a private folder of its own: run it through ctest, "
                   "or as cmake/run-test.sh NAME PROGRAM\n",
                   stderr);
        std::_Exit(2);
    }
    return true;
}();

} // namespace
