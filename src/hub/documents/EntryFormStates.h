#pragma once

#include <QString>
#include <optional>

// The three states of an entry form and what each allows, and the captions
// the show step gives the form by kind.
class EntryFormStates
{
public:
    enum class State { Browse, EnteringNew, Editing };

    struct Controls
    {
        bool New = false;
        bool Edit = false;
        bool Save = false;
        bool Cancel = false;
        bool Print = false;
        bool Exit = false;
        bool DocumentPanel = false;
        bool ReviewLabel = false;
    };

    // showStep: the entry state reached by the show step keeps Print enabled.
    static Controls controlsOf(State state, bool showStep = false);

    // Caption of Label_CaptWorkerAcc for the kind; unset leaves it unchanged.
    // customerCaption is the company's setting (1 buyer, 2 patient).
    static std::optional<QString> workerCaptionOf(int kind, int customerCaption, int useTafsili);
};
