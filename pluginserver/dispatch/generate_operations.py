#!/usr/bin/env python3
"""Writes the operation lists of the plug-in API from the tables in operations/.

Each table (operations/<Api>.ops) lists one sub-API's operations in the order
of its table of virtual operations, one per line:

    <result> <name>(<argument types>)[ const][ = <null result>]; <note>

A line "## <title>" starts a group of operations; the note says which function
codes reach the operation: "code <code>", or "code <code> selector <selector>"
where the code reaches it through the selector that its record carries (ints[0]
of a catch-all record, the object kind of an entity record, the int of an icon
record), as a list separated by ", " ("code 116, code 163 selector 0");
"codes <code>, <code>" names plain codes only. No two operations of different
names may claim one selector of a code; the overloads of one name may, where
the record's other fields choose among them (the list of every entity of a
kind, or of those of one host). The null result is what the sub-API's Null
object answers; without one it answers a value-initialised result (0, 0.0,
false, a null handle, an empty string or list). A null result may name the
arguments a1, a2, ... (a2 is the second argument).

The code goes into the build tree, never into the sources: one file per
sub-API and kind in the output folder, which the build makes
<build>/pluginserver/dispatch/generated/pluginserver/dispatch/operations/.
The hand-written files of this folder include each part where its code
stands, as "pluginserver/dispatch/operations/<Api>.<kind>.inc":

    <Api>.interface.inc             pure virtual operations of the sub-API interface
    <Api>.nullDeclarations.inc      the Null object's overrides
    <Api>.nullDefinitions.inc       their bodies
    <Api>.apiDeclarations.inc       the group of PluginApi
    <Api>.contextDeclarations.inc   PluginApiContext's forwarders
    <Api>.contextDefinitions.inc    their bodies
    <Api>.recordingDeclarations.inc, <Api>.recordingDefinitions.inc
                                    the tests' recording implementation
    <Api>.selectors.inc             the tests' rows {code, selector, "operation"},
                                    one per selector, in the order of codes and selectors

Usage: generate_operations.py <output folder>. The build runs it whenever a
table or this script changes; a file whose code is unchanged is not written
again, so only what includes a changed part is compiled again.
"""

import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
APIS = ["ZaDezuriApi", "PiGuiApi", "DoVeriApi", "PiOrvaneApi", "PiLintraApi"]
NULL_CLASS = {api: "Null" + api[: -len("Api")] for api in APIS}
SLOT = {"ZaDezuriApi": "zaDezuri_", "PiGuiApi": "piGui_", "DoVeriApi": "doVeri_",
        "PiOrvaneApi": "piOrvane_", "PiLintraApi": "piLintra_"}

# Operations that PluginApi declares by hand (the plug-in stop and the first
# two widget operations stand before the context's own operations).
HAND_WRITTEN_IN_API = {("PiGuiApi", "notifyPluginStop"), ("PiGuiApi", "removeQObject"),
                       ("PiGuiApi", "executeOpaque"), ("ZaDezuriApi", "notifyPluginStop"),
                       ("DoVeriApi", "notifyPluginStop"), ("PiOrvaneApi", "notifyPluginStop"),
                       ("PiLintraApi", "notifyPluginStop")}


class Operation:
    def __init__(self, api, group, line):
        body, _, self.note = line.rpartition("; ")
        signature, _, self.null_result = body.partition(" = ")
        match = re.fullmatch(r"(.+?) (\w+)\((.*)\)( const)?", signature)
        if not match:
            raise SystemExit(f"{api}.ops: cannot read '{line}'")
        self.api, self.group = api, group
        self.result, self.name, arguments, const = match.groups()
        self.const = " const" if const else ""
        self.arguments = split_arguments(arguments)

    def parameters(self, named):
        """The parameter list; named gives the argument names a1, a2, ... (all, or a set of indexes)."""
        out = []
        for index, argument in enumerate(self.arguments, start=1):
            if named is True or index in named:
                name = f"a{index}"
                out.append(argument.replace("(*)", f"(*{name})") if "(*)" in argument else f"{argument} {name}")
            else:
                out.append(argument)
        return ", ".join(out)

    def selectors(self):
        """The (code, selector) pairs of the note."""
        return [(int(code), int(selector)) for code, selector in re.findall(r"\bcode (\d+) selector (\d+)\b", self.note)]

    def key(self):
        return (self.name, tuple(self.arguments))


LINE_LENGTH = 120


def wrapped(head, parameters, tail):
    """head(parameters)tail on one line, or with the parameters wrapped under the opening parenthesis."""
    line = f"{head}({parameters}){tail}"
    if len(line) <= LINE_LENGTH or not parameters:
        return line
    indent = " " * (len(head) + 1)
    lines, current = [], f"{head}("
    for index, parameter in enumerate(split_arguments(parameters)):
        chunk = parameter + ("," if index < len(split_arguments(parameters)) - 1 else f"){tail}")
        candidate = current + ("" if current.endswith("(") else " ") + chunk
        if len(candidate) > LINE_LENGTH and not current.endswith("("):
            lines.append(current)
            current = indent + chunk
        else:
            current = candidate
    lines.append(current)
    return "\n".join(lines)


def split_arguments(text):
    arguments, depth, current = [], 0, ""
    for char in text:
        if char in "<(":
            depth += 1
        elif char in ">)":
            depth -= 1
        if char == "," and depth == 0:
            arguments.append(current.strip())
            current = ""
        else:
            current += char
    if current.strip():
        arguments.append(current.strip())
    return arguments


def read_table(api):
    operations, group = [], None
    for line in (HERE / "operations" / f"{api}.ops").read_text().splitlines():
        if line.startswith("## "):
            group = line[3:]
        elif line.strip():
            operations.append(Operation(api, group, line))
    return operations


def grouped(operations, indent, render):
    out, group = [], None
    for operation in operations:
        if operation.group != group:
            if out and not out[-1].endswith("\n"):
                out.append("")
            out.append(f"{indent}// {operation.group}")
            group = operation.group
        out.append(render(operation))
    return out


def declaration(op, prefix, suffix):
    return wrapped(f"  {prefix}{op.result} {op.name}", op.parameters(()), f"{op.const}{suffix}")


def interface(operations):
    return grouped(operations, "  ", lambda op: f"  /// {op.note[0].upper()}{op.note[1:]}\n" +
                   declaration(op, "virtual ", " = 0;"))


def null_declarations(operations):
    return grouped(operations, "  ", lambda op: declaration(op, "", " override;"))


def zero(result):
    """The value-initialised result, written the way a reader expects it."""
    if result == "bool":
        return "false"
    if result in ("double", "float"):
        return "0.0"
    if result in ("int", "unsigned int", "long", "unsigned long"):
        return "0"
    if result.endswith("*"):
        return "nullptr"
    return "{}"


def null_definitions(operations):
    def render(op):
        used = {int(n) for n in re.findall(r"\ba(\d+)\b", op.null_result)}
        head = wrapped(f"{op.result} {NULL_CLASS[op.api]}::{op.name}", op.parameters(used), op.const)
        if op.result == "void":
            return f"{head}\n{{\n}}\n"
        return f"{head}\n{{\n  return {op.null_result or zero(op.result)};\n}}\n"
    return grouped(operations, "", render)


def api_order(api, operations, tables):
    """The group of PluginApi: the sub-API's order with the few moves of PluginApi's own table."""
    ops = [op for op in operations if (api, op.name) not in HAND_WRITTEN_IN_API]
    if api == "ZaDezuriApi":
        cursor = [op for op in ops if op.name in ("beginCursorOverride", "endCursorOverride")]
        ops = [op for op in ops if op not in cursor]
        at = next(i for i, op in enumerate(ops) if op.name == "registerService")
        ops[at:at] = cursor
    elif api == "DoVeriApi":
        projector = next(op for op in ops if op.name == "getDataPoint" and "DOVeri::PIProjectorPoint*" in op.arguments)
        ops.remove(projector)
        at = next(i for i, op in enumerate(ops) if op.name == "getLobGroupDrawStyles")
        ops.insert(at + 1, projector)
        ops = [op for op in ops if op.name != "loadDataFile"]
    elif api == "PiOrvaneApi":
        load = next(op for op in tables["DoVeriApi"] if op.name == "loadDataFile")
        at = next(i for i, op in enumerate(ops) if op.name == "getPrefDrawFlag")
        ops.insert(at + 1, load)
    return ops


def api_declarations(api, operations, tables):
    ops = api_order(api, operations, tables)
    return [declaration(op, "virtual ", " = 0;") for op in ops]


def forwarded(operations):
    return [op for op in operations if op.name != "notifyPluginStop"]


def context_declarations(operations):
    return grouped(forwarded(operations), "  ", lambda op: declaration(op, "", " override;"))


def context_definitions(operations):
    def render(op):
        call = f"{SLOT[op.api]}->{op.name}({', '.join(f'a{i}' for i in range(1, len(op.arguments) + 1))})"
        body = call if op.result == "void" else f"return {call}"
        head = wrapped(f"{op.result} PluginApiContext::{op.name}", op.parameters(True), op.const)
        return f"{head}\n{{\n  {body};\n}}\n"
    return grouped(forwarded(operations), "", render)


def recording_declarations(operations):
    return grouped(operations, "  ", lambda op: declaration(op, "", " override;"))


def recording_definitions(operations):
    def render(op):
        cls = "Recording" + op.api[: -len("Api")]
        described = ", ".join(f"describe(a{i})" for i in range(1, len(op.arguments) + 1))
        call = f'log_.record<{op.result}>("{op.name}", {{{described}}})'
        body = call if op.result == "void" else f"return {call}"
        head = wrapped(f"{op.result} {cls}::{op.name}", op.parameters(True), op.const)
        return f"{head}\n{{\n  {body};\n}}\n"
    return grouped(operations, "", render)


def selector_rows(operations):
    rows = sorted({(code, selector, op.name) for op in operations for code, selector in op.selectors()})
    return [f'{{{code}, {selector}, "{name}"}},' for code, selector, name in rows]


def check_selectors(tables):
    """Fails when operations of two names claim one selector of a code."""
    claimed = {}
    for api, operations in tables.items():
        for op in operations:
            for reach in op.selectors():
                if claimed.get(reach, op.name) != op.name:
                    raise SystemExit(f"{api}.ops: {op.name} and {claimed[reach]} both claim code {reach[0]} "
                                     f"selector {reach[1]}")
                claimed[reach] = op.name


def generated_parts(tables):
    """The code of every part, by file name."""
    parts = {}
    for api, operations in tables.items():
        parts[f"{api}.interface.inc"] = interface(operations)
        parts[f"{api}.nullDeclarations.inc"] = null_declarations(operations)
        parts[f"{api}.nullDefinitions.inc"] = null_definitions(operations)
        parts[f"{api}.apiDeclarations.inc"] = api_declarations(api, operations, tables)
        parts[f"{api}.contextDeclarations.inc"] = context_declarations(operations)
        parts[f"{api}.contextDefinitions.inc"] = context_definitions(operations)
        parts[f"{api}.recordingDeclarations.inc"] = recording_declarations(operations)
        parts[f"{api}.recordingDefinitions.inc"] = recording_definitions(operations)
        parts[f"{api}.selectors.inc"] = selector_rows(operations)
    return parts


def main():
    if len(sys.argv) != 2:
        raise SystemExit("usage: generate_operations.py <output folder>")
    output = pathlib.Path(sys.argv[1])
    output.mkdir(parents=True, exist_ok=True)
    tables = {api: read_table(api) for api in APIS}
    check_selectors(tables)
    for name, lines in generated_parts(tables).items():
        path = output / name
        code = "\n".join(lines).rstrip("\n") + "\n"
        if not path.exists() or path.read_text() != code:
            path.write_text(code)
    return 0


if __name__ == "__main__":
    sys.exit(main())
