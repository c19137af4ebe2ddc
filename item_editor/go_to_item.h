#pragma once

#include <QFrame>
#include <QHash>
#include <QStringListModel>
#include <memory>

class QCompleter;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace item_editor {

class OutputCheck;
struct CheckedText;

} // namespace item_editor

namespace item_reader {
struct Item;
}

namespace item_editor {

// A field popped up over the box that completes the item codes and display names of the
// newest reading (in any case, matching anywhere) and takes the caret to the first line of
// the item chosen; Enter on a part of one takes the first item offered. A text no item
// matches is said so, the caret left where it is; Esc closes.
class GoToItem : public QFrame
{
    Q_OBJECT
public:
    GoToItem(const OutputCheck &check, QPlainTextEdit *box);

    // Shows the field, empty, at the top of the box.
    void open();

private:
    void showReading(const std::shared_ptr<const CheckedText> &checked);
    void offerCodes();
    void go(const QString &typed);

    QPlainTextEdit *m_box;
    QLineEdit *m_field;
    QLabel *m_note;
    QStringListModel m_codes;
    QHash<QString, const item_reader::Item *> m_entries; // each entry offered: its item in m_shown
    QCompleter *m_completer;
    std::shared_ptr<const CheckedText> m_shown; // the reading the codes come from
    bool m_codesOffered = false;                // m_codes holds m_shown's codes
};

} // namespace item_editor
