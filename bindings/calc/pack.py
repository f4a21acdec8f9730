#!/usr/bin/python3
"""Zips a folder: pack.py ARCHIVE FOLDER. A file named "mimetype" goes first and
unpacked, as OpenDocument requires; the rest are sorted and dated 1980, so the
same files give the same archive."""
import os
import sys
import zipfile


def main():
    archive, folder = sys.argv[1:]
    names = sorted(os.path.relpath(os.path.join(d, f), folder) for d, _, fs in os.walk(folder) for f in fs)
    names.sort(key=lambda name: name != "mimetype")
    with zipfile.ZipFile(archive + ".tmp", "w") as out:
        for name in names:
            info = zipfile.ZipInfo(name, (1980, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_STORED if name == "mimetype" else zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            with open(os.path.join(folder, name), "rb") as f:
                out.writestr(info, f.read())
    os.replace(archive + ".tmp", archive)


if __name__ == "__main__":
    main()
