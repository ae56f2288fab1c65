#pragma once
// The base fees in the base-fee file ("c:\set2"), section "qvd": read with
// their defaults when the file or a key is missing or not an integer.

#include "core/fees/base_fees.h"
#include "ui/ini_file.h"

namespace lumtar {

BaseFees ReadBaseFees(const IniFile& file);
// Raises IniWriteError when the file cannot be written.
void WriteBaseFees(const IniFile& file, const BaseFees& fees);

}  // namespace lumtar
