#!/usr/bin/env python3
"""Writes the release zip from a staging folder so that the same files give the same bytes.

Every entry gets the same time (SOURCE_DATE_EPOCH, else the time of the source tree's last
commit), fixed Unix permissions (0755 for the program and the folders, 0644 for every other
file, so that it unpacks on Linux runnable and readable whatever the packer's umask) and no
extra fields; entries are sorted by name. Writes the zip's SHA-256 beside it (<zip>.sha256) and prints it.

usage: make_zip.py <staging folder> <zip file> <source tree>
"""
import hashlib
import os
import subprocess
import sys
import time
import zipfile

EARLIEST_ZIP_TIME = 315532800  # 1980-01-01, the first time a zip entry can hold
UNIX_HOST = 3  # "made on Unix": unzip then applies the mode in the upper half of external_attr
PROGRAM_MODE = 0o100755  # a regular file anyone may read and run
FILE_MODE = 0o100644  # a regular file anyone may read
FOLDER_MODE = 0o40755  # a folder anyone may list and enter
MSDOS_FOLDER = 0x10  # the folder attribute, for unpackers on Windows


def source_date_epoch(source_tree):
    if os.environ.get("SOURCE_DATE_EPOCH"):
        return int(os.environ["SOURCE_DATE_EPOCH"])
    try:
        out = subprocess.run(["git", "-C", source_tree, "log", "-1", "--format=%ct"],
                             capture_output=True, text=True, check=True).stdout.strip()
        return int(out)
    except (OSError, subprocess.CalledProcessError, ValueError):
        return EARLIEST_ZIP_TIME


def main():
    staging, zip_path, source_tree = sys.argv[1:4]
    stamp = time.gmtime(max(source_date_epoch(source_tree), EARLIEST_ZIP_TIME))[:6]
    base = os.path.dirname(os.path.abspath(staging))
    names = []
    for folder, _, files in os.walk(staging):
        # Each folder has an entry of its own, so that it too unpacks with a fixed mode.
        names.append(os.path.relpath(folder, base).replace(os.sep, "/") + "/")
        for name in files:
            names.append(os.path.relpath(os.path.join(folder, name), base).replace(os.sep, "/"))
    names.sort()
    with zipfile.ZipFile(zip_path + ".part", "w") as archive:
        for name in names:
            entry = zipfile.ZipInfo(name, date_time=stamp)
            entry.create_system = UNIX_HOST
            if name.endswith("/"):
                entry.external_attr = FOLDER_MODE << 16 | MSDOS_FOLDER
                archive.writestr(entry, b"")
                continue
            entry.compress_type = zipfile.ZIP_DEFLATED
            mode = PROGRAM_MODE if name.endswith(".exe") else FILE_MODE
            entry.external_attr = mode << 16
            with open(os.path.join(base, name), "rb") as source:
                archive.writestr(entry, source.read(), compresslevel=9)
    os.replace(zip_path + ".part", zip_path)
    with open(zip_path, "rb") as written:
        digest = hashlib.sha256(written.read()).hexdigest()
    with open(zip_path + ".sha256", "w", newline="\n") as sums:
        sums.write(f"{digest}  {os.path.basename(zip_path)}\n")
    print(f"{digest}  {zip_path}")


if __name__ == "__main__":
    main()
