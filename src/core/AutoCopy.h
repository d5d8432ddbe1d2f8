#pragma once

#include "core/ColorCode.h"
#include "core/tcrRWOpt.h"

#include <string>

// Expands the automatic-copy template for one colour into AutoCopyText. With automatic copy off
// AutoCopyText is left as it is. The template is "$" + LastFormat in the last-copied-format mode
// (CopyMode not 0), otherwise CustomFormat.
void ComposeAutoCopyText(std::string& AutoCopyText, const TOptions& Settings, const TColorCode& Code);
