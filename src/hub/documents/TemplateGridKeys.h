#pragma once

#include "hub/documents/TemplateGridControls.h"

#include <Qt>
#include <functional>

struct ServicePrompts;

// The keys of the row-description template list beside an entry form's
// rows grid (Windows key codes, no modifier held): Enter copies the chosen
// text into the document's current row, Esc returns to the rows grid, Up and
// Down walk the list and leave it for the search edit at either end, Insert
// adds a stored template and F8 removes one.
class TemplateGridKeys
{
public:
    explicit TemplateGridKeys(const ServicePrompts &prompts) : m_prompts(prompts) {}

    // KeyDown becomes 0 when the key is swallowed.
    void PRO_KeyDown_InDBGridTmp_SaveDoc(const TemplateGridControls &t, int &KeyDown, Qt::KeyboardModifiers Shift);

    // The work unit a new stored template is filed under for a document kind.
    static int inpUnitCodeOf(int kind);

private:
    void enterKey(const TemplateGridControls &t);
    void upKey(const TemplateGridControls &t);
    void downKey(const TemplateGridControls &t);
    void insertKey(const TemplateGridControls &t);
    void deleteKey(const TemplateGridControls &t);
    QString selectedField(const TemplateGridControls &t) const;
    void leaveForSearchEdit(const TemplateGridControls &t) const;
    // Runs a change of a table; a refused value cancels the pending edit and
    // tells the user instead of letting the error out of the key handler.
    bool guarded(MemoryTable *table, const std::function<void()> &change) const;

    const ServicePrompts &m_prompts;
};
