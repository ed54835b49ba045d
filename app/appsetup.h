#pragma once

// The application-wide settings of the console: its name and version, the
// style, the text codec of the locale and the window icon. Called once,
// right after the QApplication is made (by the console and by the
// screenshot driver, which shows the same windows).
void setUpApplication();
