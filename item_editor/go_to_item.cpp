#include "item_editor/go_to_item.h"

#include "item_editor/formatting_codes.h"
#include "item_editor/go_to_mark.h"
#include "item_editor/output_check.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace item_editor {

namespace {

// Between an item's code and its name in the list offered: an ideographic space, which
// neither holds.
constexpr QChar kNameGap = u'\u3000';

// The item of that code, the first of its name; one written in another case when no code
// matches exactly.
const item_reader::Item *itemOfCode(const QList<item_reader::Item> &items, const QString &code)
{
    const item_reader::Item *other = nullptr;
    for (const item_reader::Item &item : items) {
        if (item.code == code)
            return &item;
        if (!other && item.code.compare(code, Qt::CaseInsensitive) == 0)
            other = &item;
    }
    return other;
}

} // namespace

GoToItem::GoToItem(const OutputCheck &check, QPlainTextEdit *box)
    : QFrame(box, Qt::Popup)
    , m_box(box)
    , m_field(new QLineEdit(this))
    , m_note(new QLabel(this))
    , m_completer(new QCompleter(&m_codes, this))
{
    setObjectName(QStringLiteral("goToItem"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_field->setObjectName(QStringLiteral("goToItemField"));
    m_field->setAccessibleName(QCoreApplication::translate("GoToItem", "转到物品"));
    m_field->setPlaceholderText(QCoreApplication::translate("GoToItem", "物品代号"));
    m_note->setObjectName(QStringLiteral("goToItemNote"));
    m_note->setWordWrap(true);
    m_note->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_field);
    layout->addWidget(m_note);

    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setFilterMode(Qt::MatchContains);
    m_field->setCompleter(m_completer);
    // Enter on a chosen completion brings both: the first one goes, the second finds the field closed.
    connect(m_completer, qOverload<const QString &>(&QCompleter::activated), this, &GoToItem::go);
    connect(m_field, &QLineEdit::returnPressed, this, [this] { go(m_field->text()); });
    connect(m_field, &QLineEdit::textEdited, m_note, &QWidget::hide);
    connect(&check, &OutputCheck::checked, this, &GoToItem::showReading);
    showReading(check.latest());
}

void GoToItem::open()
{
    offerCodes();
    m_field->clear();
    m_note->hide();
    setFixedWidth(m_box->width());
    adjustSize();
    move(m_box->mapToGlobal(QPoint(0, 0)));
    show();
    m_field->setFocus(Qt::PopupFocusReason);
}

// A reading can hold tens of thousands of items: their codes are gathered when the field
// is open to offer them, not for every reading while it is closed.
void GoToItem::showReading(const std::shared_ptr<const CheckedText> &checked)
{
    m_shown = checked;
    m_codesOffered = false;
    m_entries.clear(); // they point into the reading let go
    if (isVisible())
        offerCodes();
}

// Each item is offered by its code and, when it has one, its name as the game shows it
// ("shadow_dagger　暗影匕首"): either may be typed.
void GoToItem::offerCodes()
{
    if (m_codesOffered)
        return;
    m_codesOffered = true;
    QStringList entries;
    m_entries.clear();
    if (m_shown) {
        entries.reserve(m_shown->reading.items.size());
        for (const item_reader::Item &item : m_shown->reading.items) {
            const QString name = item.display ? PlainText(*item.display).trimmed() : QString();
            const QString entry = name.isEmpty() ? item.code : item.code + kNameGap + name;
            if (!m_entries.contains(entry)) {
                m_entries.insert(entry, &item);
                entries.append(entry);
            }
        }
    }
    m_codes.setStringList(entries);
}

void GoToItem::go(const QString &typed)
{
    if (!isVisible())
        return;
    const QString code = typed.trimmed();
    if (code.isEmpty())
        return;
    const item_reader::Item *item = m_entries.value(typed);
    if (!item && m_shown)
        item = itemOfCode(m_shown->reading.items, code);
    // Enter on a part of a code or name takes the first item offered for it.
    if (!item) {
        m_completer->setCompletionPrefix(typed);
        if (m_completer->completionCount() > 0 && m_completer->setCurrentRow(0))
            item = m_entries.value(m_completer->currentCompletion());
    }
    if (!item) {
        m_note->setText(QCoreApplication::translate("GoToItem", "没有代号或名字里有「%1」的物品。").arg(code));
        m_note->show();
        adjustSize();
        return;
    }
    close();
    GoToMark(m_box, *m_shown, {item->firstLine, 1});
}

} // namespace item_editor
