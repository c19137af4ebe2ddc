/*
 * Shows the fix button after a check whose reading has full-width slips, and rewrites those lines
 * with their fixed text when the button is clicked. offer keeps the reading that produced the
 * button. mend takes that reading, hides the button and makes every edit inside one edit block, so
 * all the fixes undo together.
 */
#include "item_editor/slip_fix.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

namespace item_editor {

SlipFix::SlipFix(const OutputCheck &check, QPlainTextEdit *box, QToolButton *button, QObject *parent)
    : QObject(parent), m_box(box), m_button(button)
{
    button->hide();
    connect(&check, &OutputCheck::checked, this, &SlipFix::offer);
    connect(button, &QToolButton::clicked, this, &SlipFix::mend);
}

void SlipFix::offer(const std::shared_ptr<const CheckedText> &checked)
{
    const QList<item_reader::SlipNote> &slips = checked->reading.slips;
    // Only a reading with slips is kept; otherwise the button is hidden and a stray click does
    // nothing.
    m_checked = slips.isEmpty() ? nullptr : checked;
    if (!m_checked) {
        m_button->hide();
        return;
    }
    // One slip names its line, as in "第 12 行". Several slips use the translated plural with their
    // count.
    const QString text = slips.size() == 1
        ? QCoreApplication::translate("SlipFix", "改成半角（第 %1 行）").arg(slips.first().mark.line)
        : QCoreApplication::translate("SlipFix", "改成半角（%n 行）", nullptr, int(slips.size()));
    QStringList lines;
    for (const item_reader::SlipNote &slip : slips)
        lines.append(QCoreApplication::translate("SlipFix", "第 %1 行改成：%2").arg(QString::number(slip.mark.line), slip.fixedText));
    m_button->setText(text);
    m_button->setAccessibleName(text);
    m_button->setToolTip(lines.join(u'\n'));
    // Only the width follows the new text; the height stays as laid out.
    m_button->resize(m_button->sizeHint().width(), m_button->height());
    m_button->show();
}

void SlipFix::mend()
{
    if (!m_checked)
        return;
    // Taking the reading clears it, so a second click before the next check finds nothing to mend.
    const std::shared_ptr<const CheckedText> checked = std::exchange(m_checked, nullptr);
    m_button->hide();
    QTextCursor cursor(m_box->document());
    cursor.beginEditBlock();
    // From the last line up: a mended line's new length moves none still to be mended.
    const QList<item_reader::SlipNote> &slips = checked->reading.slips;
    for (auto slip = slips.crbegin(); slip != slips.crend(); ++slip) {
        // The reading maps line and column 1 to a document position, which is where the line's
        // text should start.
        const int start = checked->positionOf({slip->mark.line, 1});
        cursor.setPosition(start);
        cursor.setPosition(start + int(slip->lineText.size()), QTextCursor::KeepAnchor);
        const QTextBlock block = cursor.block();
        // A slip is mended only if three things still hold: the selection's text is the text that
        // was read, it starts at a block's start, and the block holds nothing more. A block's
        // length counts its separator, hence the - 1.
        if (cursor.selectedText() != slip->lineText || block.position() != start || block.length() - 1 != slip->lineText.size())
            continue; // changed since it was read
        cursor.insertText(slip->fixedText);
    }
    cursor.endEditBlock();
}

} // namespace item_editor
