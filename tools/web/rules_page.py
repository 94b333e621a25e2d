#!/usr/bin/env python3
"""The site's page of the rules: the README's sections on playing, as HTML.

    rules_page.py README.md OUT.html "How to play" "Playing on a phone or tablet" ...

Each named section (a "##" or "###" heading and what follows it up to the
next heading of its level or above) is converted from the small part of
Markdown the README uses: paragraphs, "- " lists, indented code blocks,
`code`, **bold** and [links](address). A section that is missing stops the
build with a message.
"""
import html
import re
import sys

PAGE = """<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>ZOLTRIVA! - how to play</title>
<link rel="icon" type="image/png" href="favicon.png">
<style>
body {{ background: #000; color: #ccc; font: 16px/1.5 sans-serif; max-width: 42em;
       margin: 0 auto; padding: 12px; }}
h1 {{ color: #ff5; }} h2, h3 {{ color: #5ff; }} a {{ color: #5ff; }}
code {{ color: #ff5; }} pre {{ background: #111; padding: 8px; overflow-x: auto; }}
</style>
</head>
<body>
<h1>ZOLTRIVA!</h1>
<p><a href="./">Back to the game</a></p>
{body}
</body>
</html>
"""


def inline(text):
    text = html.escape(text, quote=False)
    text = re.sub(r"`([^`]+)`", r"<code>\1</code>", text)
    text = re.sub(r"\*\*([^*]+)\*\*", r"<strong>\1</strong>", text)
    text = re.sub(r"\*([^*]+)\*", r"<em>\1</em>", text)
    return re.sub(r"\[([^\]]+)\]\(([^)\s]+)\)", r'<a href="\2">\1</a>', text)


def section(lines, title):
    for start, line in enumerate(lines):
        match = re.match(r"^(#{2,3}) (.*)$", line)
        if match and match.group(2).strip() == title:
            level = len(match.group(1))
            end = start + 1
            while end < len(lines):
                other = re.match(r"^(#{1,6}) ", lines[end])
                if other and len(other.group(1)) <= level:
                    break
                end += 1
            return lines[start:end]
    sys.exit(f"rules_page.py: the README has no section {title!r}")


def convert(lines):
    out = []
    block = []  # the lines of the paragraph or list item being read
    kind = None  # "p", "li" or "pre"

    def flush():
        nonlocal block, kind
        if kind == "pre":
            out.append("<pre>" + html.escape("\n".join(block)) + "</pre>")
        elif kind == "li":
            out.append("<li>" + inline(" ".join(block)) + "</li>")
        elif kind == "p":
            out.append("<p>" + inline(" ".join(block)) + "</p>")
        block, kind = [], None

    in_list = False
    for line in lines:
        heading = re.match(r"^(#{2,3}) (.*)$", line)
        item = re.match(r"^- (.*)$", line)
        if heading:
            flush()
            if in_list:
                out.append("</ul>")
                in_list = False
            level = len(heading.group(1))
            out.append(f"<h{level}>{inline(heading.group(2))}</h{level}>")
        elif not line.strip():
            if kind != "pre":
                flush()
        elif line.startswith("    ") and kind in (None, "pre") and not in_list:
            kind = "pre"
            block.append(line[4:])
        elif item:
            flush()
            if not in_list:
                out.append("<ul>")
                in_list = True
            kind = "li"
            block = [item.group(1)]
        elif kind == "li" and line.startswith("  "):
            block.append(line.strip())
        else:
            if kind == "pre":
                flush()
            if in_list and kind is None:
                out.append("</ul>")
                in_list = False
            if kind is None:
                kind = "p"
            block.append(line.strip())
    flush()
    if in_list:
        out.append("</ul>")
    return "\n".join(out)


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: rules_page.py README.md OUT.html SECTION...")
    with open(sys.argv[1], encoding="utf-8") as readme:
        lines = readme.read().splitlines()
    body = "\n".join(convert(section(lines, title)) for title in sys.argv[3:])
    with open(sys.argv[2], "w", encoding="utf-8") as page:
        page.write(PAGE.format(body=body))


main()
