#pragma once
// A fresh window of each of the three forms, by the form's name in the control table.

#include "item_editor/main_window.h"
#include "skill_combiner/note_window.h"
#include "skill_combiner/skill_window.h"

#include <QString>
#include <QtGlobal>
#include <memory>

namespace test {

// A fresh window of the form ("main", "skill" or "note"), as the program opens it.
inline std::unique_ptr<QWidget> openForm(const QString &form)
{
    if (form == u"main")
        return std::make_unique<item_editor::MainWindow>();
    if (form == u"skill")
        return std::make_unique<skill_combiner::SkillWindow>(nullptr);
    if (form == u"note")
        return std::make_unique<skill_combiner::NoteWindow>(nullptr);
    qFatal("no window for the form %s", qPrintable(form));
}

} // namespace test
