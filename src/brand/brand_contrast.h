#pragma once
// Readable brand colours: the brand file chooses the panels' colours, but
// text must stay readable (4.5:1) on the background it lands on, in a light
// or a dark desktop theme alike.

// The colour of text drawn on `background`: the brand's text colour when the
// brand gave one (`brand_given`) and it is readable there, else the desktop's
// text colour when that is readable, else black or white, whichever reads
// better. Colours are 0xRRGGBB.
int Brand_text_colour(bool brand_given, int brand_text, int background, int desktop_text);
