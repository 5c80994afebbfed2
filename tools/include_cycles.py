#!/usr/bin/env python3
"""Include cycles between the files of one folder.

Inside a folder the files stand in layers, so no two of them may reach each other through
their includes. A topic is a file pair (note.h with note.cpp): an arrow runs from a topic to
another when one of its files includes the other's file in the same folder. Every cycle is
printed with one path round it; the exit status is 1 when there is one.

    tools/include_cycles.py [ROOT]      (default: the repository holding this script)
"""

import os
import re
import sys

SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc")
SKIPPED = {"build", "data", ".git", "third_party"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def topic(path):
    return os.path.splitext(path)[0]


def included_files(root, path):
    """The repository-relative paths that `path` includes and that exist."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
        text = f.read()
    found = []
    for name in INCLUDE.findall(text):
        beside = os.path.normpath(os.path.join(os.path.dirname(path), name))
        for candidate in (beside, os.path.normpath(name)):
            if os.path.isfile(os.path.join(root, candidate)):
                found.append(candidate)
                break
    return found


def folder_graphs(root):
    """{folder: {topic: set of topics of the same folder it includes}}."""
    graphs = {}
    for here, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if d not in SKIPPED and not d.startswith("."))
        folder = os.path.relpath(here, root)
        sources = sorted(f for f in files if f.endswith(SOURCE_ENDINGS))
        if not sources:
            continue
        graph = graphs.setdefault(folder, {})
        for name in sources:
            path = os.path.normpath(os.path.join(folder, name))
            arrows = graph.setdefault(topic(path), set())
            for target in included_files(root, path):
                if os.path.dirname(target) == os.path.dirname(path) and topic(target) != topic(path):
                    arrows.add(topic(target))
    return graphs


def cycles(graph):
    """Strongly connected groups of more than one topic (Tarjan's, without recursion)."""
    index, low, on_stack, stack, groups = {}, {}, set(), [], []
    for start in sorted(graph):
        if start in index:
            continue
        work = [(start, iter(sorted(graph[start])))]
        index[start] = low[start] = len(index)
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is not None:
                if child not in index:
                    index[child] = low[child] = len(index)
                    stack.append(child)
                    on_stack.add(child)
                    work.append((child, iter(sorted(graph.get(child, ())))))
                elif child in on_stack:
                    low[node] = min(low[node], index[child])
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[node])
            if low[node] == index[node]:
                group = []
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    group.append(member)
                    if member == node:
                        break
                if len(group) > 1:
                    groups.append(sorted(group))
    return groups


def path_round(graph, group):
    """One cycle through the group's first topic, as a list that ends where it starts."""
    members, first = set(group), group[0]
    came_from, queue = {first: None}, [first]
    while queue:
        node = queue.pop(0)
        for child in sorted(graph[node] & members):
            if child == first:
                path = [node]
                while came_from[path[-1]] is not None:
                    path.append(came_from[path[-1]])
                return list(reversed(path)) + [first]
            if child not in came_from:
                came_from[child] = node
                queue.append(child)
    return group


def main(argv):
    root = os.path.abspath(argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    graphs = folder_graphs(root)
    found = 0
    for folder in sorted(graphs):
        for group in cycles(graphs[folder]):
            found += 1
            names = [os.path.basename(t) for t in path_round(graphs[folder], group)]
            print(f"{folder}: {len(group)} files include each other: {' -> '.join(names)}")
            if len(group) > 2:
                print(f"    all of: {', '.join(os.path.basename(t) for t in group)}")
    if found:
        print(f"{found} include cycle(s) in {len(graphs)} folders")
        return 1
    print(f"no include cycles in {len(graphs)} folders")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
