#!/usr/bin/env python3
"""Fails when a binary that loads the program's library carries a copy of what the library holds.

    check_single_copies.py NM LIBRARY BINARY...

The program and the windows' module both load libpellum.so. Each of its objects (the preference
suite, the logger, the symbol catalogue) must exist once, in the library: a binary that links a
layer's archive, or its objects, a second time would have a second instance of each, and the two
would drift apart silently. So a binary may define no global function or variable that the
library defines, nor a copy of a function's static variable that the library has (the form a
singleton takes). Definitions that the loader merges (inline functions, templates, their statics
marked unique) are not copies, and the statics of Qt's and the standard library's own templates
(caches of type numbers, which each binary may fill for itself) are left out.
"""

import subprocess
import sys

# Defined by the linker in every binary.
LINKER_SYMBOLS = {"__bss_start", "_edata", "_end", "_init", "_fini", "_DYNAMIC",
                  "_GLOBAL_OFFSET_TABLE_", "__dso_handle", "__TMC_END__"}
# Functions' statics of Qt's and the standard library's templates.
LIBRARY_STATICS = ("_ZZN9QtPrivate", "_ZGVZN9QtPrivate", "_ZZNSt", "_ZGVZNSt", "_ZZSt", "_ZGVZSt")
# nm's letters for a global definition of code or data that the loader does not merge.
STRONG = set("TDBRGS")
# ... and for a definition of data local to the binary.
LOCAL_DATA = set("dbrgs")


def definitions(nm, path):
    """Maps each symbol the binary defines, in its full symbol table, to nm's letters for it."""
    listed = subprocess.run([nm, "--defined-only", path], check=True, capture_output=True,
                            text=True).stdout
    found = {}
    for line in listed.splitlines():
        parts = line.split()
        if len(parts) == 3:
            found.setdefault(parts[2], set()).add(parts[1])
    return found


def copies(library, binary):
    """The symbols of the library that the binary defines again, with why each is a copy."""
    problems = []
    for name, kinds in sorted(binary.items()):
        if name in LINKER_SYMBOLS or name not in library:
            continue
        if kinds & STRONG:
            problems.append(f"{name}: defined in both")
        elif (name.startswith(("_ZZ", "_ZGVZ")) and not name.startswith(LIBRARY_STATICS)
              and kinds & LOCAL_DATA):
            problems.append(f"{name}: a function's static, a second instance of it")
    return problems


def main(arguments):
    if len(arguments) < 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    nm, library_path, binaries = arguments[0], arguments[1], arguments[2:]
    library = definitions(nm, library_path)
    failed = False
    for path in binaries:
        for problem in copies(library, definitions(nm, path)):
            print(f"{path}: {problem}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
