// What the two files of the rule checker share: the words its messages are
// made of, and its look-ups in the engine's holders and in its own rules
// state.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/untGame.h"
#include "rules/untHolders.h"
#include "rules/untMove.h"
#include "rules/untRulesState.h"

// The card as a player reads it: suit symbol and rank ("♦10", "♠Т").
std::string CardText(TCard card);
std::string HolderName(std::uint8_t id);
// The card as a player reads it and its number: "♦6 (18)".
std::string CardName(TCard card);
std::string SeatName(std::uint8_t seat);
// A move as a failure names it: its record and the card as a player reads it
// ("1 lead 18 (♦6)").
std::string Named(const TMove& move);
bool CarriesCard(TMoveKind kind);
// The rule of which card beats which, with the trump taken from the deck
// itself rather than from the engine's TrumpSuit, so that a wrong trump in
// the engine shows up as an illegal cover.
bool Beats(TCard a, TCard b, std::uint8_t trump);
// The rank of the card is among the first n cards.
bool RankAmong(TCard card, const std::array<TCard, CardCount>& cards, std::int32_t n);
// The engine's holder of that id, null for none.
const TCardHolder* HolderById(std::uint8_t id);
bool Holds(std::uint8_t id, TCard card);
// Which engine holder holds the card now, hNone for none.
std::uint8_t HolderOf(TCard card);
// Where the rules state holds the card (a seat, the deck, the discard pile
// or the table), for one card and for all of them.
std::uint8_t PlaceOf(const TRulesState& game, TCard card);
std::array<std::uint8_t, CardCount> PlacesOf(const TRulesState& game);
// The cards of each holder, by holder id.
std::array<TCardSet, HolderCount> HoldersOf(const TRulesState& game);
// The engine's state that shows the rules state's phase.
TGameState StateOfPhase(TPhase phase);
// The move a change of state stands for when it moves one card from a hand:
// a lead, a cover or a throw-in; Pass (which moves none) for the others.
TMoveKind CardMoveOf(TGameState from, TGameState to);
