#pragma once

class Router;
class TForm25_K;
class TForm_1Con;
class TForm_1View;
class TForm_Pro;
class TForm_SelCo_Fr_Grid;

// What the main form works with once the objects created after it exist.
struct MainFormLinks
{
    TForm_Pro *pro = nullptr;
    TForm_1Con *con = nullptr;
    TForm_1View *view = nullptr;
    Router *router = nullptr;
    TForm_SelCo_Fr_Grid *company = nullptr;
    TForm25_K *login = nullptr;
};
