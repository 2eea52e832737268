/*
 * Connects a list page to the shared list-page routines. Each activation re-runs ActivateListPage
 * with the stored description, and Command1 runs the page's own Enter when it has one.
 */
#include "list_page_screen.h"

// This constructor leaves m_enter empty and connects no click to Command1.
ListPageScreen::ListPageScreen(const QString& name, const QString& tag, const ListActivation& activation,
                               int widthTwips, int heightTwips)
    : Screen(name, tag, widthTwips, heightTwips), m_activation(activation)
{
}

ListPageScreen::ListPageScreen(const QString& name, const QString& tag, const ListPage& page, int widthTwips,
                               int heightTwips)
    : Screen(name, tag, widthTwips, heightTwips), m_activation(page.activation), m_enter(page.enter)
{
    onClick(QStringLiteral("Command1"), [this] { Command1_Click(); });
}

void ListPageScreen::Form_Activate() { ActivateListPage(m_activation); }

void ListPageScreen::Command1_Click()
{
    if (m_enter)
        runOwnEnter(*this, *m_enter);
}
