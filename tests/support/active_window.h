#pragma once

class QWidget;

// Shows the window and waits until it has the focus, as keyboard input and shortcuts need.
void ShowActive(QWidget& window);
