#!/usr/bin/env python3
"""Joins the contact sheets of hosts that played side by side into one.

    python3 tools/contact-sheet.py DIR A B

reads DIR/A/index.html and DIR/B/index.html (as game_host --pictures writes them) and writes
DIR/index.html: one row a picture in the order of their transcript times, each host in its column.
"""
import html
import os
import re
import sys

FIGURE = re.compile(r'<figure><a href="([^"]*)">.*?<figcaption>\[\s*([0-9.]+)\] (.*?)<br>', re.S)


def shots(folder, host):
    try:
        with open(os.path.join(folder, host, "index.html"), encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return []
    return [(float(t), host, html.unescape(src), html.unescape(line)) for src, t, line in FIGURE.findall(text)]


def main(argv):
    if len(argv) < 3 or argv[1] in ("-h", "--help"):
        print(__doc__.strip())
        return 0 if len(argv) > 1 and argv[1] in ("-h", "--help") else 2
    folder, hosts = argv[1], argv[2:]
    rows = sorted((s for h in hosts for s in shots(folder, h)), key=lambda s: (s[0], hosts.index(s[1])))
    out = ['<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>Screens of the run</title>\n'
           '<style>body{font-family:sans-serif;background:#222;color:#eee}td{vertical-align:top}'
           'img{border:1px solid #555}p{font-size:14px;margin:2px 0 12px;max-width:640px}</style></head><body>\n'
           '<table><tr>' + ''.join('<th>host %s</th>' % html.escape(h) for h in hosts) + '</tr>\n']
    for time, host, src, line in rows:
        path = html.escape(host + "/" + src)
        cell = ('<a href="%s"><img src="%s"></a><p>[%8.3f] %s<br>%s</p>'
                % (path, path, time, html.escape(line), html.escape(src)))
        out.append('<tr>' + ''.join('<td>%s</td>' % (cell if h == host else '') for h in hosts) + '</tr>\n')
    out.append('</table></body></html>\n')
    with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
        f.write(''.join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
