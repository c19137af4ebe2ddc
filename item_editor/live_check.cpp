#include "item_editor/live_check.h"

#include "item_editor/finding_texts.h"
#include "item_editor/go_to_mark.h"
#include "item_editor/item_preview.h"
#include "item_editor/item_tooltip.h"
#include "item_editor/verdict.h"
#include "item_editor/verdict_line.h"
#include "game/name_checks.h"
#include "installed_game/installed_game.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <algorithm>

namespace item_editor {

namespace {

const QColor kProblemLine(255, 220, 220);
const QColor kErrorMark(220, 0, 0);
const QColor kWarningMark(230, 140, 0);
const QColor kNoteMark(40, 110, 220);
// A reading with a problem has its notes after it, out of place order, and few findings.
constexpr qsizetype kFewFindings = 64;

// The item whose lines hold the line, else the last item; nullptr without items.
const item_reader::Item *itemAt(const QList<item_reader::Item> &items, int line)
{
    if (items.isEmpty())
        return nullptr;
    const auto after = std::upper_bound(items.begin(), items.end(), line,
                                        [](int at, const item_reader::Item &item) { return at < item.firstLine; });
    if (after != items.begin() && line <= std::prev(after)->lastLine)
        return &*std::prev(after);
    return &items.last();
}

// Reads the text as the server does and checks its names against the game's release, with
// the installed game's names beside its suggestions when they are read.
OutputCheck::Reader GameReader(int release, game::SharedLocalNames local = nullptr)
{
    return [release, local = std::move(local)](const QString &text, std::stop_token stop) {
        return game::ReadItemsForGame(text, release, std::move(stop), local.get());
    };
}

} // namespace

LiveCheck::LiveCheck(QPlainTextEdit *box, VerdictLine *verdict, ItemPreview *preview,
                     QHash<QString, QString> listNames, int release, QObject *parent)
    : QObject(parent)
    , m_box(box)
    , m_verdict(verdict)
    , m_preview(preview)
    , m_listNames(std::move(listNames))
    , m_release(release)
    , m_check(box, nullptr, GameReader(release))
{
    if (box->document()->isEmpty()) // no reading needed for what an empty box says
        m_verdict->showVerdict(VerdictText(item_reader::Reading{}), VerdictLine::Tone::Fine, QString());
    connect(&m_check, &OutputCheck::checked, this, &LiveCheck::showReading);
    connect(box, &QPlainTextEdit::cursorPositionChanged, this, &LiveCheck::showItemAtCaret);
    connect(verdict, &VerdictLine::clicked, this, &LiveCheck::goToVerdict);
    if (auto *lined = qobject_cast<shell::MultiLineEditBox *>(box))
        lined->showLineNumbers([this](const QTextBlock &line) { return markOf(line); });
}

// The findings of the line, in the margin: the colour of the gravest, and every one's words.
std::optional<shell::MultiLineEditBox::LineMark> LiveCheck::markOf(const QTextBlock &line) const
{
    const std::shared_ptr<const CheckedText> checked = m_check.latest();
    if (!checked || checked->findings.isEmpty())
        return std::nullopt;
    using item_reader::Finding;
    const QList<Finding> &findings = checked->findings;
    const int at = checked->lineAt(line.position());
    // Sorted by place, but for a problem's notes, which follow it: a text that does not load
    // has few findings, looked through one by one.
    const bool sorted = findings.size() > kFewFindings;
    auto from = findings.begin();
    if (sorted)
        from = std::lower_bound(findings.begin(), findings.end(), at,
                                [](const Finding &finding, int wanted) { return finding.mark.line < wanted; });
    std::optional<shell::MultiLineEditBox::LineMark> mark;
    Finding::Severity gravest = Finding::Severity::Note;
    for (auto finding = from; finding != findings.end(); ++finding) {
        if (finding->mark.line != at) {
            if (sorted)
                break;
            continue;
        }
        if (!mark || finding->severity == Finding::Severity::Error
            || (finding->severity == Finding::Severity::Warning && gravest == Finding::Severity::Note)) {
            gravest = finding->severity;
        }
        mark = shell::MultiLineEditBox::LineMark{{}, mark ? mark->text + u'\n' + FindingText(*finding) : FindingText(*finding)};
    }
    if (mark)
        mark->colour = gravest == Finding::Severity::Error ? kErrorMark
            : gravest == Finding::Severity::Warning        ? kWarningMark
                                                           : kNoteMark;
    return mark;
}

void LiveCheck::showReading(const std::shared_ptr<const CheckedText> &checked)
{
    const item_reader::Reading &reading = checked->reading;
    const VerdictLine::Tone tone = reading.problem ? VerdictLine::Tone::Broken
        : reading.warnings.isEmpty()                ? VerdictLine::Tone::Fine
                                                    : VerdictLine::Tone::Warned;
    m_verdict->showVerdict(VerdictText(reading), tone, WarningList(reading));

    QList<QTextEdit::ExtraSelection> marks;
    if (reading.problem) {
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(m_box->document());
        mark.cursor.setPosition(std::min(checked->positionOf(reading.problem->mark), m_box->document()->characterCount() - 1));
        mark.format.setBackground(kProblemLine);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    }
    m_box->setExtraSelections(marks);
    if (auto *lined = qobject_cast<shell::MultiLineEditBox *>(m_box))
        lined->updateLineMarks();
    m_shownItem = nullptr;
    showItemAtCaret();
}

void LiveCheck::showItemAtCaret()
{
    const std::shared_ptr<const CheckedText> checked = m_check.latest();
    const item_reader::Item *item = nullptr;
    if (checked)
        item = itemAt(checked->reading.items, checked->lineAt(m_box->textCursor().position()));
    if (item && item == m_shownItem)
        return;
    m_shownItem = item;
    if (!item) {
        m_preview->showItem({});
        return;
    }
    const QStringList foreign = ForeignEnchantments(*item, m_release);
    const QString note = foreign.isEmpty()
        ? QString()
        : QCoreApplication::translate("ItemPreview", "不是游戏自带的附魔（由别的插件加上，游戏里的样子由那个插件决定）：%1")
              .arg(foreign.join(QCoreApplication::translate("ItemPreview", "、")));
    // The installed game's names and picture: asked for here, at the first item shown.
    installed_game::InstalledGame *installed = game();
    const game::SharedLocalNames local = installed ? installed->names() : nullptr;
    m_shownPicture = installed ? GameItemId(*item, m_release) : QString();
    const QImage picture = m_shownPicture.isEmpty() ? QImage() : installed->picture(m_shownPicture);
    m_preview->showItem(ItemTooltip(*item, m_listNames, m_release, local.get()), note, picture);
}

void LiveCheck::setGameRelease(int release)
{
    if (release == m_release)
        return;
    m_release = release;
    setReader(); // the text is read again, and the preview follows
}

void LiveCheck::setReader()
{
    m_readWith = m_game ? m_game->names() : nullptr;
    m_check.setReader(GameReader(m_release, m_readWith));
}

void LiveCheck::useInstalledGame(std::function<installed_game::InstalledGame *()> game)
{
    m_gameSource = std::move(game);
}

installed_game::InstalledGame *LiveCheck::game()
{
    if (m_game || !m_gameSource)
        return m_game;
    m_game = m_gameSource();
    connect(m_game, &installed_game::InstalledGame::namesRead, this, [this] {
        // Read again only when the names differ from those it was read with: none read
        // (no game) leaves the reading as it is.
        if (m_game->names() != m_readWith)
            setReader();
    });
    connect(m_game, &installed_game::InstalledGame::pictureRead, this, [this](const QString &id) {
        if (id != m_shownPicture)
            return;
        m_shownItem = nullptr;
        showItemAtCaret();
    });
    return m_game;
}

void LiveCheck::goToVerdict()
{
    const std::shared_ptr<const CheckedText> checked = m_check.latest();
    if (!checked)
        return;
    const QList<item_reader::Finding> &findings = checked->findings;
    if (findings.size() > 1)
        Q_EMIT findingsListRequested();
    else if (findings.size() == 1)
        GoToMark(m_box, *checked, findings.first().mark);
}

} // namespace item_editor
