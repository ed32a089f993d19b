#pragma once

#include <QPixmap>
#include <QSize>

// Pictures the programs draw themselves, so that they need no image files: every function paints
// a fresh pixmap of the requested size (device-independent pixels; sharp on high-density
// screens). They need a running QGuiApplication.

// The program logo: a word mark on a coloured background. The German interface gets the
// black-red-gold variant, all other interfaces the blue one. Used by the intro window and
// as the login background.
QPixmap Artwork_Logo(bool german, QSize size);

// The login window's background: the logo's colours without the word mark in the lower
// part, where the login controls sit.
QPixmap Artwork_LoginBackground(bool german, QSize size);

// The pictures of the two language buttons: a German flag (german true) or a British flag.
QPixmap Artwork_LanguageFlag(bool german, QSize size);

// The two frames of the "loading" animation (frame 1 or 2: an open book with its page
// turned one way or the other).
QPixmap Artwork_LoadAnimation(int frame, QSize size);

// The trainer's window icon (a small book with an "L").
QPixmap Artwork_AppIcon(QSize size);
