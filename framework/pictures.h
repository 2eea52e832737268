#pragma once
// The panel's eighteen pictures, drawn from the SVG sources in the resources.
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The picture's own size in pixels ("picHand" is 365 x 234); empty for an unknown name.
QSize pictureSize(const QString& name);
// Draws the picture into target (logical pixels), moved to whole device pixels so that it is
// crisp at any device pixel ratio. Every picture but the hand and the alarm picture is drawn in
// its two colours only, white on navy, without blended pixels.
void drawPicture(QPainter& painter, const QString& name, const QRectF& target);
bool pictureExists(const QString& name);
