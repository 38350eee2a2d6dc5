/*
 * Sets up the shared goods tree base with flag false and its object name.
 */
#include "goods/TForm_CreateStuff_Tree.h"

TForm_CreateStuff_Tree::TForm_CreateStuff_Tree(HubEnvironment &env, GoodsTreeCommands commands, QWidget *parent)
    : GoodsTreeFormBase(env, std::move(commands), false, parent)
{
    setObjectName(QStringLiteral("Form_CreateStuff_Tree"));
}
