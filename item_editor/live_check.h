#pragma once

#include "game/local_names.h"
#include "item_editor/output_check.h"
#include "shell/controls.h"

#include <QHash>
#include <QObject>
#include <functional>

class QPlainTextEdit;

namespace installed_game {
class InstalledGame;
}

namespace item_editor {

class ItemPreview;
class VerdictLine;

// Shows what the server would make of the output box's text, live: the verdict line says
// whether it loads (a click on it goes to the problem or the warning, or asks for the list
// of them when there are more), the problem's line is marked in the box, and the preview
// draws the item that holds the caret (else the last item). The box numbers its lines in a
// margin, where each line with a finding is marked (red, orange, blue for a note), its
// words on hover.
class LiveCheck : public QObject
{
    Q_OBJECT
public:
    // listNames and release: as ItemTooltip takes them; names are checked against release.
    LiveCheck(QPlainTextEdit *box, VerdictLine *verdict, ItemPreview *preview,
              QHash<QString, QString> listNames, int release, QObject *parent);

    const OutputCheck &check() const { return m_check; }
    // See OutputCheck::readAhead.
    void readAhead(const QString &text) { m_check.readAhead(text); }
    // See OutputCheck::setExtraWarnings.
    void setExtraWarnings(QList<item_reader::Warning> warnings) { m_check.setExtraWarnings(std::move(warnings)); }
    // Names checked and the item previewed against another release of the game from now on.
    void setGameRelease(int release);
    // The user's installed game: its names in the preview and beside the warnings'
    // suggestions, its pictures in the preview, once read. `game` gives it at the first item
    // shown, which asks for them.
    void useInstalledGame(std::function<installed_game::InstalledGame *()> game);

Q_SIGNALS:
    // The verdict line was clicked while the reading has more than one place to go to.
    void findingsListRequested();

private:
    void showReading(const std::shared_ptr<const CheckedText> &checked);
    void showItemAtCaret();
    void goToVerdict();
    void setReader();
    installed_game::InstalledGame *game();
    std::optional<shell::MultiLineEditBox::LineMark> markOf(const QTextBlock &line) const;

    QPlainTextEdit *m_box;
    VerdictLine *m_verdict;
    ItemPreview *m_preview;
    QHash<QString, QString> m_listNames;
    int m_release;
    OutputCheck m_check;
    const item_reader::Item *m_shownItem = nullptr;
    std::function<installed_game::InstalledGame *()> m_gameSource;
    installed_game::InstalledGame *m_game = nullptr; // null until first needed
    QString m_shownPicture; // the game's id of the item shown
    game::SharedLocalNames m_readWith; // the names the text is read with
};

} // namespace item_editor
