#!/usr/bin/env python3
"""Checks relinkor-cli's --json output against its schema, for the CLI tests.

Usage: validate_json.py SCHEMA DEFINITION OUTPUT [POINTER...]

OUTPUT must be exactly one JSON document (no duplicate keys, no NaN) that
the schema (JSON Schema Draft 2020-12, checked by python3-jsonschema) and
its $defs/DEFINITION accept. Then each JSON pointer
("/0/summaries/styles/count") is looked up and its value printed on a line
of its own as compact JSON. On the first fault the reason goes to standard
error and the exit status is 1.
"""
import json
import sys

import jsonschema


class Invalid(Exception):
    pass


def strict_object(pairs):
    keys = [key for key, _ in pairs]
    if len(keys) != len(set(keys)):
        raise Invalid("a key is given twice in %s" % keys)
    return dict(pairs)


def no_constant(name):
    raise Invalid("%s is no JSON" % name)


def lookup(document, pointer):
    node = document
    for part in pointer.split("/")[1:]:
        part = part.replace("~1", "/").replace("~0", "~")
        node = node[int(part)] if isinstance(node, list) else node[part]
    return node


def validate(schema, definition, document):
    """Raises Invalid unless both the whole schema and its definition accept document."""
    if definition not in schema["$defs"]:
        raise Invalid("the schema has no definition %r" % definition)
    # The same schema with the one definition as its root rule: the
    # references inside it resolve in the same document.
    only = dict(schema, anyOf=[{"$ref": "#/$defs/" + definition}])
    for rules in (only, schema):
        error = jsonschema.exceptions.best_match(
            jsonschema.Draft202012Validator(rules).iter_errors(document))
        if error is not None:
            where = "/" + "/".join(str(part) for part in error.absolute_path)
            raise Invalid("%s: %s" % (where, error.message))


def main():
    schema_path, definition, output_path = sys.argv[1:4]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    try:
        with open(output_path, encoding="utf-8", errors="strict") as f:
            text = f.read()
        document = json.loads(text, object_pairs_hook=strict_object, parse_constant=no_constant)
        validate(schema, definition, document)
    except (Invalid, ValueError) as error:
        print("invalid: %s" % error, file=sys.stderr)
        return 1
    out = open(sys.stdout.fileno(), "w", encoding="utf-8", closefd=False)
    for pointer in sys.argv[4:]:
        try:
            value = lookup(document, pointer)
        except (KeyError, IndexError, ValueError):
            print("no value at %s" % pointer, file=sys.stderr)
            return 1
        out.write(json.dumps(value, ensure_ascii=False, separators=(",", ":")) + "\n")
    out.flush()
    return 0


if __name__ == "__main__":
    sys.exit(main())
