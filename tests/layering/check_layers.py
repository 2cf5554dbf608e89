#!/usr/bin/env python3
"""Fails when a file of src/ includes a header of a layer that it may not use.

    check_layers.py SRC_DIR

Headers are included by their bare names (each library puts its folder on the include path), so
a name is looked up among every header of the tree, wherever it lives. Each folder belongs to one
layer, and each layer names the layers it may use: those below it, as its library's link line
does, but never platform/<os>, which the layers above reach only through the interfaces in
platform/. A folder that no layer claims is an error too, so that a new folder has to be placed.
"""

import os
import re
import sys

# Bottom up. Files directly in SRC_DIR (main.cpp) are the "main" layer.
LAYERS = {
    "base": [],
    "core": ["base"],
    "platform": ["core", "base"],
    "platform/common": ["platform", "core", "base"],
    # The charge limit's privileged helper stands alone: plain C++ over system calls. Its exit
    # statuses are what the Linux layer reads of it.
    "platform/linux/chargelimit": [],
    "platform/linux": ["platform/linux/chargelimit", "platform", "core", "base"],
    # The battery's record, below the windows that show it.
    "history": ["platform", "core", "base"],
    "ui": ["platform", "core", "base"],
    "updater": ["base"],
    "menubar": ["ui", "platform", "core", "base"],
    "dashboard": ["menubar", "ui", "history", "platform", "core", "base"],
    "settings": ["menubar", "ui", "updater", "history", "platform", "core", "base"],
    # The program's side leaves out the windows: they are in a module loaded at the first window.
    "app": ["menubar", "ui", "updater", "history", "platform/common", "platform", "core",
            "base"],
    "app/windows": ["app", "settings", "dashboard", "menubar", "ui", "updater", "history",
                    "platform", "core", "base"],
    "main": ["app", "menubar", "ui", "history", "platform/common", "platform", "core", "base"],
}

SOURCE_SUFFIXES = (".h", ".cpp", ".h.in")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def header_name(file_name):
    # A configured header (BundleInfo.h.in) is included under its output's name.
    return file_name[: -len(".in")] if file_name.endswith(".h.in") else file_name


def layer_of(folder):
    return "main" if folder == "" else folder


def check(src_dir):
    """Returns the problems found, as lines of text; none when the tree keeps its layers."""
    problems = []
    owners = {}
    sources = []
    for root, dirs, files in os.walk(src_dir):
        dirs.sort()
        folder = os.path.relpath(root, src_dir).replace(os.sep, "/")
        folder = "" if folder == "." else folder
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            if layer_of(folder) not in LAYERS:
                problems.append(f"{folder}/{name}: {folder} is in no layer")
                continue
            sources.append((folder, name))
            if name.endswith((".h", ".h.in")):
                owners.setdefault(header_name(name), []).append(folder)

    for header, folders in sorted(owners.items()):
        if len(folders) > 1:
            problems.append(f"{header}: the same name in {', '.join(folders)}; "
                            "an include of it could reach either")

    for folder, name in sources:
        layer = layer_of(folder)
        path = f"{folder}/{name}" if folder else name
        with open(os.path.join(src_dir, path), encoding="utf-8") as source:
            for number, line in enumerate(source, start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                header = os.path.basename(match.group(1))
                targets = owners.get(header)
                if not targets or len(targets) > 1:
                    continue  # Not one of ours (or reported above).
                target = layer_of(targets[0])
                if target != layer and target not in LAYERS[layer]:
                    problems.append(f"{path}:{number}: {layer} includes {header} of {target}")
    return problems


def main(argv):
    if len(argv) != 2 or not os.path.isdir(argv[1]):
        print("usage: check_layers.py SRC_DIR", file=sys.stderr)
        return 2
    problems = check(argv[1])
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} problem(s) with the layers (see docs/ARCHITECTURE.md)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
