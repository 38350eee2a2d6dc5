/*
 * Sets up the shared goods tree base with flag true and its object name.
 */
#include "goods/TForm_CreateStuff_TreeNew.h"

TForm_CreateStuff_TreeNew::TForm_CreateStuff_TreeNew(HubEnvironment &env, GoodsTreeCommands commands, QWidget *parent)
    : GoodsTreeFormBase(env, std::move(commands), true, parent)
{
    setObjectName(QStringLiteral("Form_CreateStuff_TreeNew"));
}
