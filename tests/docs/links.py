"""Every relative link of the pages leads to a file or folder of the tree, and
every #anchor to a heading of the page it names, as GitHub makes anchors of
headings. Links to other sites are not followed (the tests reach no network).

Usage: links.py SOURCE_DIR PAGE.md..."""
import os
import re
import sys
import urllib.parse

FENCE = re.compile(r"^```")
# [text](target) and [text](target "title"); images too. Autolinks and
# reference-style links are not used in these pages.
INLINE = re.compile(r"\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
HTML = re.compile(r"""<(?:a|img)\s[^>]*?(?:href|src)="([^"]+)\"""")
HEADING = re.compile(r"^(#{1,6})\s+(.*?)\s*#*\s*$")


def prose(path):
    """The page's lines outside fenced blocks, with their numbers."""
    inside = False
    with open(path, encoding="utf-8") as page:
        for number, line in enumerate(page, 1):
            if FENCE.match(line):
                inside = not inside
                continue
            if not inside:
                yield number, line.rstrip("\n")


def slug(heading):
    """GitHub's anchor for a heading: lower case, markup and punctuation other
    than hyphens and underscores dropped, spaces made hyphens."""
    text = re.sub(r"`([^`]*)`", r"\1", heading)
    text = re.sub(r"\[([^\]]*)\]\([^)]*\)", r"\1", text)
    text = re.sub(r"<[^>]+>", "", text).lower()
    text = "".join(c for c in text if c.isalnum() or c in " -_")
    return text.replace(" ", "-")


def anchors(path, cache={}):
    if path not in cache:
        seen = {}
        found = set()
        for _, line in prose(path):
            match = HEADING.match(line)
            if not match:
                continue
            base = slug(match.group(2))
            n = seen.get(base, 0)
            seen[base] = n + 1
            found.add(base if n == 0 else f"{base}-{n}")
        cache[path] = found
    return cache[path]


def main():
    source = os.path.realpath(sys.argv[1])
    broken = []
    checked = 0
    for page in sys.argv[2:]:
        page = os.path.realpath(page)
        for number, line in prose(page):
            line = re.sub(r"`[^`]*`", "", line)  # code spans are not links
            for target in INLINE.findall(line) + HTML.findall(line):
                if re.match(r"^[a-z][a-z0-9+.-]*:", target):
                    continue  # https:, mailto:
                checked += 1
                path, _, anchor = target.partition("#")
                path = urllib.parse.unquote(path)
                where = os.path.realpath(os.path.join(os.path.dirname(page), path)) if path else page
                name = f"{os.path.relpath(page, source)}:{number}: {target}"
                if not where.startswith(source + os.sep) and where != source:
                    broken.append(f"{name}: outside the tree")
                elif not os.path.exists(where):
                    broken.append(f"{name}: no {os.path.relpath(where, source)}")
                elif anchor and (not where.endswith(".md") or anchor not in anchors(where)):
                    broken.append(f"{name}: no heading #{anchor} in {os.path.relpath(where, source)}")
    for line in broken:
        print(line)
    if broken:
        sys.exit(1)
    print(f"{checked} relative links and anchors in {len(sys.argv) - 2} pages lead where they say")


if __name__ == "__main__":
    main()
