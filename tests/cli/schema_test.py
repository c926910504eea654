#!/usr/bin/env python3
"""The schema of relinkor-cli's --json, read on its own: valid JSON Schema
Draft 2020-12, made only of the keywords listed below, and one name for each
idea throughout, so that a script reads every command's output alike.

Usage: schema_test.py SCHEMA
"""
import copy
import json
import re
import sys
import unittest

import jsonschema

SCHEMA_PATH = None

DRAFT = "https://json-schema.org/draft/2020-12/schema"

# The keywords the schema may use. python3-jsonschema passes over a keyword
# it does not know (a misspelt "minitems") and one that only annotates
# ("format" in Draft 2020-12): a rule written so would check nothing.
KEYWORDS = {
    "$schema", "$id", "$defs", "$ref", "title", "description",
    "type", "enum", "const", "pattern", "minLength", "maxLength", "minimum", "maximum",
    "minItems", "maxItems", "items", "required", "properties", "additionalProperties",
    "allOf", "anyOf", "oneOf", "not",
}
# Keywords whose value is a schema, a list of schemas, or names mapped to schemas.
ONE_SCHEMA = {"items", "not", "additionalProperties"}
SCHEMA_LIST = {"allOf", "anyOf", "oneOf"}
NAMED_SCHEMAS = {"properties", "$defs"}

WORD = re.compile(r"^[a-z]+(_[a-z]+)*$")


def subschemas(schema):
    """Each schema object within `schema` and `schema` itself."""
    if not isinstance(schema, dict):
        return
    yield schema
    for key, value in schema.items():
        if key in ONE_SCHEMA:
            yield from subschemas(value)
        elif key in SCHEMA_LIST:
            for sub in value:
                yield from subschemas(sub)
        elif key in NAMED_SCHEMAS:
            for sub in value.values():
                yield from subschemas(sub)


def unlisted_keywords(schema):
    return sorted({key for sub in subschemas(schema) for key in sub if key not in KEYWORDS})


def members(schema):
    """(name, its schema) of every property any object of the schema names."""
    for sub in subschemas(schema):
        for name, rule in sub.get("properties", {}).items():
            yield name, rule


def definitions_of(rule):
    """The definitions a member's rule refers to (through a list's items, an
    anyOf with null, an allOf that narrows it), or None when it holds a rule
    of its own instead."""
    if "$ref" in rule:
        return {rule["$ref"].rsplit("/", 1)[-1]}
    if rule.get("type") == "array" and "items" in rule:
        return definitions_of(rule["items"])
    for key in ("anyOf", "allOf"):
        if key in rule:
            found = set()
            for sub in rule[key]:
                if sub == {"type": "null"} or (key == "allOf" and "$ref" not in sub):
                    continue
                inner = definitions_of(sub)
                if inner is None:
                    return None
                found |= inner
            return found or None
    return None


# Each idea of the output: the member names that hold it, the definitions
# each such member must take, and the other names it must never go by.
CONCEPTS = [
    {"name": "ThePathOfTheOtherFile", "keys": ["other_path"], "definitions": {"path"},
     "aliases": ["from", "other", "other_file", "path_b", "second_path", "source_path"]},
    {"name": "APath",
     "keys": ["path", "found", "into", "source", "in_target", "looked_in", "candidates",
              "sources", "skipped_links", "abandoned_copies"],
     "definitions": {"path", "path_or_null", "paths"},
     "aliases": ["file", "filename", "file_name", "folder", "dir"]},
    {"name": "AByteOfTheFile", "keys": ["byte"], "definitions": {"byte_value"},
     "aliases": ["value", "raw", "stored", "raw_byte"]},
    {"name": "ASummarysCode", "keys": ["code"], "definitions": {"summary_code"},
     "aliases": ["summary_code", "shared_code"]},
    {"name": "ADiskLinkStyle",
     "keys": ["disk_link_style", "first_disk_link_style", "last_disk_link_style"],
     "definitions": {"holder_entry"},
     "aliases": ["dls", "entry", "disk_link_style_number", "dls_number"]},
    {"name": "ADiskLinkStylesNumber", "keys": ["number"], "definitions": {"entry_number"},
     "aliases": []},
    {"name": "AMemory", "keys": ["memory", "first_memory", "last_memory"],
     "definitions": {"label", "holder_memory"},
     "aliases": ["record", "group", "group_label", "memory_label"]},
    {"name": "AResultOfALookUp", "keys": ["result"], "definitions": {"result", "check_result"},
     "aliases": ["outcome", "check_result", "state"]},
    {"name": "TheKindOfAFileNeeded", "keys": ["kind"], "definitions": {"kind"},
     "aliases": ["type", "item_kind"]},
    {"name": "TheMemoriesThatNeedAFile", "keys": ["needed_by"], "definitions": {"holder"},
     "aliases": ["used_by", "memories_needing"]},
    {"name": "TheLinkSummaries", "keys": ["summaries"], "definitions": {"summaries"},
     "aliases": ["link_summaries", "links"]},
]


def vocabulary_faults(schema):
    """Each way the schema names an idea other than its row allows."""
    faults = []
    found = list(members(schema))
    names = {name for name, _ in found}
    for concept in CONCEPTS:
        for alias in concept["aliases"]:
            if alias in names:
                faults.append("%s: %r is not its name" % (concept["name"], alias))
        for key in concept["keys"]:
            rules = [rule for name, rule in found if name == key]
            if not rules:
                faults.append("%s: no member %r" % (concept["name"], key))
            for rule in rules:
                taken = definitions_of(rule)
                if taken is None or not taken <= concept["definitions"]:
                    faults.append("%s: %r is %s, not one of %s" % (
                        concept["name"], key, json.dumps(rule), sorted(concept["definitions"])))
    # A command's own set of results narrows the one list of their words.
    for name, rule in schema.get("$defs", {}).items():
        if name.endswith("_result") and definitions_of(rule) != {"result"}:
            faults.append("%s: takes its words from %s, not result" % (name, json.dumps(rule)))
    for sub in subschemas(schema):
        for word in sub.get("enum", []) + ([sub["const"]] if "const" in sub else []):
            if isinstance(word, str) and not WORD.match(word):
                faults.append("the word %r is not in snake_case" % word)
    return faults


def load():
    with open(SCHEMA_PATH, encoding="utf-8") as f:
        return json.load(f)


def at(schema, *path):
    node = schema
    for part in path:
        node = node[part]
    return node


# Faults a change of the schema could bring, each of which the checks above
# must find: (name, what it does to a copy of the schema, the check).
def rename_other_path_of_take_over(s):
    props = at(s, "$defs", "file", "properties")
    props["from"] = props.pop("other_path")


def disk_link_style_as_text(s):
    at(s, "$defs", "collect_plan", "properties", "disks", "items", "properties")[
        "first_disk_link_style"] = {"anyOf": [{"type": "string"}, {"type": "null"}]}


def result_word_with_space(s):
    at(s, "$defs", "result", "enum").append("not checked")


def byte_under_code(s):
    props = at(s, "$defs", "tally", "properties", "by_code", "items", "properties")
    props["code"] = props.pop("byte")


def path_as_plain_string(s):
    at(s, "$defs", "comparison", "properties")["other_path"] = {"type": "string"}


def misspelt_keyword(s):
    at(s, "$defs", "memory")["minproperties"] = 11


def annotation_only_keyword(s):
    at(s, "$defs", "backup", "properties", "time")["format"] = "date-time"


def needed_by_as_labels(s):
    at(s, "$defs", "collect_plan", "properties", "files", "items", "properties", "needed_by")[
        "items"] = {"type": "string"}


def own_result_words(s):
    at(s, "$defs")["check_result"] = {"enum": ["found", "missing"]}


def result_under_its_own_definition(s):
    at(s, "$defs", "drive_check", "properties", "items", "items", "properties")["result"] = {
        "enum": ["found", "missing"]}


FAULTS = [
    ("TakeOverNamesTheOtherFileFrom", rename_other_path_of_take_over, vocabulary_faults),
    ("DiskLinkStyleAsText", disk_link_style_as_text, vocabulary_faults),
    ("ResultWordWithASpace", result_word_with_space, vocabulary_faults),
    ("ByteUnderCode", byte_under_code, vocabulary_faults),
    ("PathAsPlainString", path_as_plain_string, vocabulary_faults),
    ("NeededByAsLabels", needed_by_as_labels, vocabulary_faults),
    ("CheckWithResultWordsOfItsOwn", own_result_words, vocabulary_faults),
    ("ResultWithoutTheOneList", result_under_its_own_definition, vocabulary_faults),
    ("MisspeltKeyword", misspelt_keyword, unlisted_keywords),
    ("KeywordThatOnlyAnnotates", annotation_only_keyword, unlisted_keywords),
]


class SchemaTest(unittest.TestCase):
    def test_is_draft_2020_12_schema(self):
        schema = load()
        self.assertEqual(schema["$schema"], DRAFT)
        jsonschema.Draft202012Validator.check_schema(schema)

    def test_names_its_version(self):
        self.assertRegex(load()["$id"], r"/json/[0-9]+/relinkor-cli\.schema\.json$")

    def test_uses_only_listed_keywords(self):
        self.assertEqual(unlisted_keywords(load()), [])

    def test_names_each_idea_one_way(self):
        self.assertEqual(vocabulary_faults(load()), [])

    def test_checks_find_each_fault(self):
        for name, change, check in FAULTS:
            with self.subTest(name):
                schema = copy.deepcopy(load())
                change(schema)
                self.assertNotEqual(check(schema), [])


if __name__ == "__main__":
    SCHEMA_PATH = sys.argv.pop(1)
    unittest.main()
