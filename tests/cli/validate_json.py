#!/usr/bin/env python3
"""Checks relinkor-cli's --json output against its schema, for the CLI tests.

Usage: validate_json.py SCHEMA DEFINITION OUTPUT [POINTER...]

OUTPUT must be exactly one JSON document (no duplicate keys, no NaN) that
the schema's $defs/DEFINITION accepts. Then each JSON pointer
("/0/summaries/styles/count") is looked up and its value printed on a line
of its own as compact JSON. On the first fault the reason goes to standard
error and the exit status is 1.

The validator knows the part of JSON Schema the schema uses, and refuses
any other keyword, so that the schema cannot hold a rule nobody checks.
"""
import json
import re
import sys

ANNOTATIONS = {"$schema", "$id", "$defs", "$comment", "title", "description"}
TYPES = {
    "object": lambda v: isinstance(v, dict),
    "array": lambda v: isinstance(v, list),
    "string": lambda v: isinstance(v, str),
    "integer": lambda v: isinstance(v, int) and not isinstance(v, bool),
    "number": lambda v: isinstance(v, (int, float)) and not isinstance(v, bool),
    "boolean": lambda v: isinstance(v, bool),
    "null": lambda v: v is None,
}


class Invalid(Exception):
    pass


class Validator:
    def __init__(self, root):
        self.root = root

    def resolve(self, ref):
        if not ref.startswith("#/"):
            raise Invalid("only local references are known: %s" % ref)
        node = self.root
        for part in ref[2:].split("/"):
            node = node[part]
        return node

    def check(self, schema, value, where):
        for key in schema:
            if key not in ANNOTATIONS and not hasattr(self, "kw_" + key.lstrip("$")):
                raise Invalid("the schema uses %r, which this validator does not know" % key)
        for key, rule in schema.items():
            if key not in ANNOTATIONS:
                getattr(self, "kw_" + key.lstrip("$"))(rule, value, where, schema)

    def kw_ref(self, rule, value, where, _):
        self.check(self.resolve(rule), value, where)

    def kw_type(self, rule, value, where, _):
        names = rule if isinstance(rule, list) else [rule]
        if not any(TYPES[name](value) for name in names):
            raise Invalid("%s: %r is not of type %s" % (where, value, rule))

    def kw_enum(self, rule, value, where, _):
        if value not in rule:
            raise Invalid("%s: %r is none of %s" % (where, value, rule))

    def kw_const(self, rule, value, where, _):
        if value != rule:
            raise Invalid("%s: %r is not %r" % (where, value, rule))

    def kw_pattern(self, rule, value, where, _):
        if isinstance(value, str) and not re.search(rule, value):
            raise Invalid("%s: %r does not match %s" % (where, value, rule))

    def kw_minLength(self, rule, value, where, _):
        if isinstance(value, str) and len(value) < rule:
            raise Invalid("%s: %r is shorter than %d" % (where, value, rule))

    def kw_maxLength(self, rule, value, where, _):
        if isinstance(value, str) and len(value) > rule:
            raise Invalid("%s: %r is longer than %d" % (where, value, rule))

    def kw_minimum(self, rule, value, where, _):
        if TYPES["number"](value) and value < rule:
            raise Invalid("%s: %r is below %r" % (where, value, rule))

    def kw_maximum(self, rule, value, where, _):
        if TYPES["number"](value) and value > rule:
            raise Invalid("%s: %r is above %r" % (where, value, rule))

    def kw_minItems(self, rule, value, where, _):
        if isinstance(value, list) and len(value) < rule:
            raise Invalid("%s: %d items, fewer than %d" % (where, len(value), rule))

    def kw_maxItems(self, rule, value, where, _):
        if isinstance(value, list) and len(value) > rule:
            raise Invalid("%s: %d items, more than %d" % (where, len(value), rule))

    def kw_items(self, rule, value, where, _):
        if isinstance(value, list):
            for i, item in enumerate(value):
                self.check(rule, item, "%s/%d" % (where, i))

    def kw_required(self, rule, value, where, _):
        if isinstance(value, dict):
            for key in rule:
                if key not in value:
                    raise Invalid("%s: %r is missing" % (where, key))

    def kw_properties(self, rule, value, where, _):
        if isinstance(value, dict):
            for key, sub in rule.items():
                if key in value:
                    self.check(sub, value[key], "%s/%s" % (where, key))

    def kw_additionalProperties(self, rule, value, where, schema):
        if rule is not False:
            raise Invalid("only additionalProperties: false is known")
        if isinstance(value, dict):
            extra = set(value) - set(schema.get("properties", {}))
            if extra:
                raise Invalid("%s: members no schema names: %s" % (where, sorted(extra)))

    def kw_allOf(self, rule, value, where, _):
        for sub in rule:
            self.check(sub, value, where)

    def passing(self, rule, value, where):
        passed = []
        for sub in rule:
            try:
                self.check(sub, value, where)
                passed.append(sub)
            except Invalid:
                pass
        return passed

    def kw_anyOf(self, rule, value, where, _):
        if not self.passing(rule, value, where):
            raise Invalid("%s: %r matches none of %s" % (where, value, rule))

    def kw_oneOf(self, rule, value, where, _):
        if len(self.passing(rule, value, where)) != 1:
            raise Invalid("%s: %r does not match exactly one of %s" % (where, value, rule))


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


def main():
    schema_path, definition, output_path = sys.argv[1:4]
    with open(schema_path, encoding="utf-8") as f:
        schema = json.load(f)
    try:
        with open(output_path, encoding="utf-8", errors="strict") as f:
            text = f.read()
        document = json.loads(text, object_pairs_hook=strict_object, parse_constant=no_constant)
        validator = Validator(schema)
        validator.check(schema["$defs"][definition], document, "")
        validator.check(schema, document, "")
    except (Invalid, ValueError, KeyError) as error:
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
