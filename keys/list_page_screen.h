#pragma once
// A list page in one shape: the page states its data (its rows and its ListPage or
// ListActivation description), the base gives it its activation and, when the description has
// one, its own Enter on the click of its Enter button Command1. A page whose activation does
// more overrides Form_Activate and calls the base's.
#include "list_pages.h"
#include "screen.h"

#include <QString>
#include <optional>

class ListPageScreen : public Screen {
    Q_OBJECT
public:
    // A list page walked by the Down key and left by the Enter keys; size in twips.
    ListPageScreen(const QString& name, const QString& tag, const ListActivation& activation,
                   int widthTwips = kPanelWidth, int heightTwips = kPanelHeight);
    // A list page with its own Enter.
    ListPageScreen(const QString& name, const QString& tag, const ListPage& page, int widthTwips = kPanelWidth,
                   int heightTwips = kPanelHeight);

    void Form_Activate() override;
    // The own Enter on the active page; nothing on a page without one.
    void Command1_Click();

private:
    ListActivation m_activation;
    std::optional<OwnEnter> m_enter;
};
