#pragma once

#include <QString>
#include <exception>

struct ServicePrompts;

// What a document's save says when it stops before it writes anything: a
// save either stores the document or tells the user why not, never stops
// without a word. The texts are the same in every entry form.
class SaveRefusal
{
public:
    static QString noConnection();
    // The header's account (payer, bank, cash box) is not chosen.
    static QString noAccount();
    // The header's ledger account asks for a detail account and none is chosen.
    static QString noTafsili();
    // No row is complete enough to be stored.
    static QString noRows();

    // The refusal of a document without its connection or without its rows,
    // in that order; empty when it has both.
    static QString ofDocument(bool connected, bool rowsOpen);

    // The error box with the refusal (caption "خطا", button "بازگشت").
    static void tell(const ServicePrompts &prompts, const QString &text);
    // A save that another workstation's transaction cost its place twice
    // (the engine gave it up to end a deadlock): the engine's words go to
    // the log, the user is told in the program's own.
    static void lostToAnother(const ServicePrompts &prompts, const std::exception &error, const QString &where);
};
