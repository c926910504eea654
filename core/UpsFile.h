#pragma once
// Opening UPS files by their path. Every function opens the file, does its
// work and closes it before it returns; nothing is held open between calls.

#include "core/UpsData.h"

#include <filesystem>

namespace relinkor {

enum class SignatureCheck { UpsFile, NotUpsFile };

/// Reads the first 12 bytes and compares them with the signature. A file
/// shorter than 12 bytes is not a UPS file. Throws UpsError (NotAFile, Io)
/// when the path cannot be read at all.
SignatureCheck checkUpsSignature(const std::filesystem::path& path);

/// Reads the file once and decodes it. Throws UpsError.
UpsData loadUpsFile(const std::filesystem::path& path);

/// The name a message uses for a file: its file name, or the whole path
/// when it has none.
std::string displayName(const std::filesystem::path& path);

} // namespace relinkor
