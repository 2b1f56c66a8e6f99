#pragma once
// The live panel's sun and moon readouts.

// Puts today's sunrise, sunset, moonrise and moonset at the live station
// (its coordinates and time zone) and the moon's age and lit fraction at this
// moment into the live panel, for the date (month 1-12, day, year). While no
// station of the last feed is live (a feed without stations, or before the
// first feed) the four times show "---": there is no place to compute them for.
// Changes nothing but these six readouts.
void Calc_sun_moon(int month, int day, int year);
