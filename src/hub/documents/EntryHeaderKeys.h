#pragma once

#include "hub/documents/EntryHeaderControls.h"

#include <Qt>

struct DocumentEngineContext;
class HeaderAccountLookup;

// The keys of an entry form's header edits (Windows key codes): Ctrl keys
// edit or report on the header's account or goods item, typing and deleting
// in the account edits opens the account lookup, Enter and Down move through
// the header to the rows grid, Up moves back. The detail-account variant
// serves headers whose counterparty is a floating detail account.
class EntryHeaderKeys
{
public:
    explicit EntryHeaderKeys(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    void PRO_KeyDown_InObject_SaveDoc(QWidget *SenderObj, const EntryHeaderControls &h, int &KeyDown,
                                      Qt::KeyboardModifiers ShiftKey);
    void PRO_KeyDown_InObject_SaveDocTafsili(QWidget *SenderObj, const EntryHeaderControls &h, int &KeyDown,
                                             Qt::KeyboardModifiers ShiftKey);
    void PRO_DBGridEnterAndShowGridAccStuff(QWidget *DBGrid4Work, int KeyDown);

    // The kind code of the seller lookup: 66 sale side, 76 purchase side.
    static int sellerKindCode(int kind);

private:
    enum class Variant { Plain, Tafsili };

    void handle(Variant v, QWidget *sender, const EntryHeaderControls &h, int key, Qt::KeyboardModifiers shift);
    void ctrlKeys(Variant v, const EntryHeaderControls &h, int key);
    void deleteKeys(Variant v, QWidget *sender, const EntryHeaderControls &h, int key);
    void enterKeys(Variant v, QWidget *sender, const EntryHeaderControls &h, int key);
    void paperNumKey(Variant v, const EntryHeaderControls &h, int key);
    void dateKey(Variant v, QWidget *sender, const EntryHeaderControls &h, int key);
    void moveToIndexEdit(Variant v, const EntryHeaderControls &h, int key);
    void counterEditEnter(Variant v, QWidget *sender, const EntryHeaderControls &h, int key);
    void otherEditEnter(Variant v, QWidget *sender, const EntryHeaderControls &h, int key);
    void partyEnter(Variant v, QWidget *sender, const EntryHeaderControls &h, int key, bool buyer);
    void upKey(Variant v, QWidget *sender, const EntryHeaderControls &h);
    void typingKeys(Variant v, QWidget *sender, const EntryHeaderControls &h, int key);

    void handOn(Variant v, const EntryHeaderControls &h, int key);
    void counterLookup(Variant v, const EntryHeaderControls &h, QWidget *next, int key, bool withCentres = true);
    void sellerLookup(Variant v, const EntryHeaderControls &h, QWidget *next, int key);
    void partyLookup(const EntryHeaderControls &h, bool buyer, QWidget *prior, QWidget *next, QWidget *address,
                     bool withCentres, int key);
    void accountLookup(const EntryHeaderControls &h, const HeaderLookupTarget &target, int key);
    void goodsLookup(const EntryHeaderControls &h, int key);

    QWidget *nextAfterCounter(const EntryHeaderControls &h) const;
    QWidget *nextAfterDetailAccount(const EntryHeaderControls &h, bool descAndGrid) const;
    bool detailEditsNamed(const EntryHeaderControls &h) const;

    DocumentEngineContext &m_ctx;
};
