#pragma once
// A file whose encoding is a guess among several is read in the one the user chooses,
// each shown with a line of the file read that way, so that nothing is written in an
// encoding whose text the user has not seen.

#include "document/open_file.h"
#include "item_editor/file_prompts.h"

#include <optional>

class QWidget;

namespace item_editor {

// The choices for opened's encodings: each named, with its preview.
QList<EncodingChoice> EncodingChoices(const document::OpenedText &opened);

// Settles opened's encoding: none to choose, or readBefore (the encoding the file was read
// in before, when it is read again) among its encodings, or the one chooseEncoding names;
// false when the user cancelled, or the bytes are not of the chosen one (opened.refusal).
bool SettleEncoding(const FilePrompts &prompts, QWidget *parent, document::OpenedText &opened,
                    std::optional<document::Encoding> readBefore = std::nullopt);

} // namespace item_editor
