#!/usr/bin/env python3
"""Checks the folders' layering: each folder includes project headers only from itself and the
folders below it, and the engine and the tools' logic include no Qt header.

    search  <-  learning  <-  tools  <-  windows  <-  main.cpp
    search  <-  ui        <-  tools
    search  <-  learning  <-  web (the page's bridge)
"""
import re
import sys
from pathlib import Path

root = Path(sys.argv[1])
# What each folder may include from, besides itself.
allowed = {
    "search": set(),
    "learning": {"search"},
    "ui": {"search"},
    "tools": {"search", "learning", "ui"},
    "windows": {"search", "learning", "ui", "tools"},
    "web": {"search", "learning"},
}
qt_free = {"search", "learning", "web"}

home = {}  # header name -> folder
for folder in allowed:
    for header in (root / folder).glob("*.h"):
        home[header.name] = folder

include = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
faults = []
for folder, below in allowed.items():
    for source in sorted((root / folder).glob("*.[ch]*")):
        for kind, name in include.findall(source.read_text(encoding="utf-8")):
            where = f"{folder}/{source.name}: {name}"
            if kind == '"' and home.get(name, folder) not in below | {folder}:
                faults.append(f"{where} is in {home[name]}/, above or beside {folder}/")
            if kind == "<" and folder in qt_free and re.match(r"Q[A-Za-z]", name):
                faults.append(f"{where}: Qt in a Qt-free folder")

print("\n".join(faults) or "layering holds")
sys.exit(1 if faults else 0)
