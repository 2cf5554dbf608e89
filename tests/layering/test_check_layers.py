#!/usr/bin/env python3
"""The layering check over small source trees, each with one kind of include."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# Headers that every case's tree holds, one in each of a few layers.
COMMON = {
    "base/Logger.h": "#pragma once\n",
    "base/BundleInfo.h.in": "#pragma once\n",
    "core/BatteryData.h": '#pragma once\n#include "Logger.h"\n',
    "platform/StatusItem.h": "#pragma once\n",
    "platform/linux/StatusNotifierItem.h": '#pragma once\n#include "StatusItem.h"\n',
    "ui/NamedColors.h": "#pragma once\n#include <QColor>\n",
    "menubar/Icon.h": '#pragma once\n#include "NamedColors.h"\n#include "StatusItem.h"\n',
    "dashboard/CardView.h": '#pragma once\n#include "Icon.h"\n',
    "app/PellumApp.cpp": '#include "BatteryData.h"\n#include "BundleInfo.h"\n',
    "main.cpp": '#include "PellumApp.h"\n#include <QApplication>\n',
}


class CheckLayersTest(unittest.TestCase):
    def check(self, files):
        with tempfile.TemporaryDirectory() as src:
            for path, text in {**COMMON, **files}.items():
                os.makedirs(os.path.join(src, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(src, path), "w", encoding="utf-8") as file:
                    file.write(text)
            return check_layers.check(src)

    def test_includes(self):
        cases = [
            ("downward and within a layer", {"app/PellumApp.h": "#pragma once\n"}, []),
            ("upward", {"core/BatteryData.cpp": '#include "BatteryData.h"\n#include "Icon.h"\n'},
             ["core/BatteryData.cpp:2: core includes Icon.h of menubar"]),
            ("upward by a path", {"base/Logger.cpp": '#include "../ui/NamedColors.h"\n'},
             ["base/Logger.cpp:1: base includes NamedColors.h of ui"]),
            ("a configured header upward", {"core/Raw.h.in": '#include "NamedColors.h"\n'},
             ["core/Raw.h.in:1: core includes NamedColors.h of ui"]),
            ("an OS header past the interfaces",
             {"ui/Tray.cpp": '#include <QMenu>\n#include "StatusNotifierItem.h"\n'},
             ["ui/Tray.cpp:2: ui includes StatusNotifierItem.h of platform/linux"]),
            ("a window from the program's side", {"app/Open.cpp": '#include "CardView.h"\n'},
             ["app/Open.cpp:1: app includes CardView.h of dashboard"]),
            ("sideways between sibling layers",
             {"updater/Updater.cpp": '#include "Logger.h"\n#include "BatteryData.h"\n'},
             ["updater/Updater.cpp:2: updater includes BatteryData.h of core"]),
            ("a folder in no layer", {"extras/Thing.h": "#pragma once\n"},
             ["extras/Thing.h: extras is in no layer"]),
            ("one name in two folders", {"ui/Logger.h": "#pragma once\n"},
             ["Logger.h: the same name in base, ui; an include of it could reach either"]),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.check(files), expected)

    def test_exit_status(self):
        with tempfile.TemporaryDirectory() as src:
            os.makedirs(os.path.join(src, "base"))
            os.makedirs(os.path.join(src, "ui"))
            with open(os.path.join(src, "ui", "NamedColors.h"), "w", encoding="utf-8") as file:
                file.write("#pragma once\n")
            logger = os.path.join(src, "base", "Logger.cpp")
            with open(logger, "w", encoding="utf-8") as file:
                file.write("#include <QString>\n")
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                self.assertEqual(check_layers.main(["check_layers.py", src]), 0)
            self.assertEqual(out.getvalue(), "")

            with open(logger, "a", encoding="utf-8") as file:
                file.write('#include "NamedColors.h"\n')
            with contextlib.redirect_stdout(out):
                self.assertEqual(check_layers.main(["check_layers.py", src]), 1)
            self.assertEqual(out.getvalue(),
                             "base/Logger.cpp:2: base includes NamedColors.h of ui\n"
                             "1 problem(s) with the layers (see docs/ARCHITECTURE.md)\n")


if __name__ == "__main__":
    unittest.main()
