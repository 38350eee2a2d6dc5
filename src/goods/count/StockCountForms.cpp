/*
 * Registers the stock-count forms with the router, each as a factory that builds a new window from
 * the services held here. The factories capture this object, so it must outlive their use by the
 * router.
 */
#include "goods/count/StockCountForms.h"

#include "goods/count/TForm_Basic_StoreMinussPluss.h"
#include "goods/count/TForm_EdStore_MinussPluss.h"
#include "goods/count/TForm_Store_MinussPluss.h"
#include "hub/router/Router.h"

void StockCountForms::registerForms(Router &router)
{
    // A route supplied by the caller is kept; the default one holds the router by reference and
    // must not outlive it.
    if (!m_entry.route)
        m_entry.route = [&router](int code, const QString &caption, quint32 objectId) {
            FormRequest request;
            request.ID_Form4Show = code;
            request.FormCaption = caption;
            request.IDObject_4Work = int(objectId);
            router.show(request);
        };
    router.registerForm(QStringLiteral("TForm_EdStore_MinussPluss"),
                        [this] { return new TForm_EdStore_MinussPluss(m_list); });
    // The router keeps a hidden shared adjustment form before its opener
    // makes the numbered windows.
    router.registerForm(QStringLiteral("TForm_Store_MinussPluss"),
                        [this] { return new TForm_Store_MinussPluss(m_entry); });
    router.registerForm(QStringLiteral("TForm_Basic_StoreMinussPluss"),
                        [this] { return new TForm_Basic_StoreMinussPluss(m_entry); });
}
