/*
 * Settles the encoding an opened text is read in when more than one fits its bytes. It reuses the
 * encoding it was read in before if that one still fits; otherwise it asks through the prompts.
 */
#include "item_editor/encoding_choice.h"

#include "document/encoding_guess.h"

namespace item_editor {

QList<EncodingChoice> EncodingChoices(const document::OpenedText &opened)
{
    QList<EncodingChoice> choices;
    for (const document::Encoding encoding : opened.encodings)
        choices.append({encoding, document::EncodingName(encoding), document::FirstNonAsciiLine(opened.bytes, encoding)});
    return choices;
}

bool SettleEncoding(const FilePrompts &prompts, QWidget *parent, document::OpenedText &opened,
                    std::optional<document::Encoding> readBefore)
{
    // With zero or one fitting encoding there is nothing to choose, and the text stays as opened.
    if (opened.encodings.size() < 2)
        return true;
    std::optional<document::Encoding> chosen;
    if (readBefore && opened.encodings.contains(*readBefore))
        chosen = readBefore;
    else
        chosen = prompts.chooseEncoding(parent, opened.file.path, EncodingChoices(opened));
    // Cancelling the prompt leaves opened unchanged and returns false.
    if (!chosen)
        return false;
    document::ReadAgainAs(opened, *chosen);
    // True only if reading again in the chosen encoding left no refusal.
    return opened.refusal.isEmpty();
}

} // namespace item_editor
