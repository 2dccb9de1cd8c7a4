// The engine object and the set-up of a game: the holders, the shuffle, the
// dealing in portions and the choice of the seat that leads the first bout.
#include "engine/untGame.h"

#include <algorithm>

#include "base/untSound.h"
#include "engine/untGameEvents.h"
#include "rules/untCardKnowledge.h"
#include "rules/untMove.h"
#include "base/untRandom.h"
#include "base/untTexts.h"
#include "base/untWindowOps.h"
#include "players/untTop.h"
#include "base/untOptions.h"

TDurak CardGame;

bool GameRunning = false;
std::unique_ptr<TPack> Deck;
std::unique_ptr<TOtboy> Discard;
std::unique_ptr<TNaStole> TableHolder;
std::array<std::unique_ptr<TGamer>, SeatCount> Gamers;
std::int32_t NumPlayers = SeatCount;
std::uint8_t Leader = NoSeat;
std::uint8_t Attacker = NoSeat;
std::uint8_t Defender = NoSeat;
std::uint8_t Loser = NoSeat;
bool Took = false;
TRulesState Position;
std::array<std::int8_t, SeatCount> SeatAILevels = ForEverySeat<std::int8_t>(-1);
std::array<TMoveSource*, SeatCount> SeatSources{};
TSearchBudget StrongBudget;

void CreateGameHolders(int w, int h)
{
    auto human = std::make_unique<THuman>();
    auto left = std::make_unique<TAI>();
    auto right = std::make_unique<TAI>();
    Deck = std::make_unique<TPack>();
    Discard = std::make_unique<TOtboy>();
    TableHolder = std::make_unique<TNaStole>();
    LayoutGameHolders(w, h, *Deck, *Discard, *TableHolder, *human, *left, *right);
    Gamers[hHuman] = std::move(human);
    Gamers[hLeft] = std::move(left);
    Gamers[hRight] = std::move(right);
    NumPlayers = SeatCount;
    Position = TRulesState();
}

void ReleaseGameHolders()
{
    Deck.reset();
    Discard.reset();
    TableHolder.reset();
    for (auto& gamer : Gamers)
        gamer.reset();
    GameRunning = false;
}

void ResetEngine()
{
    CardGame = TDurak();
    ReleaseGameHolders();
    NumPlayers = SeatCount;
    Leader = Attacker = Defender = Loser = NoSeat;
    Took = false;
    Position = TRulesState();
    SeatAILevels = ForEverySeat<std::int8_t>(-1);
    SeatSources = {};
    HumanAtWindow.Forget();
    StrongBudget = TSearchBudget();
}

TMoveSource& SourceOf(int seat)
{
    if (SeatSources[seat])
        return *SeatSources[seat];
    return seat == hHuman ? static_cast<TMoveSource&>(HumanAtWindow) : ComputerSeat;
}

int AILevelOf(int seat)
{
    return SeatAILevels[seat] >= 0 ? SeatAILevels[seat] : AILevel;
}

void TDurak::Setup()
{
    if (GameRunning)
        throw EGameError(Tr("Game", "Повторная инициализация игры без завершения предыдущей"));
    CardTable->HideLogo();
    CardTable->ClearDebug();
    TellGameStarted();
    Aborted = false;
    MovePending = false;
    ClickPending = false;
    KeyPending = false;
    HumanAtWindow.Forget();
    HoverArea = NoSeat;
    HoverCard = -1;
    RefilledAfterBout = false;
    GameRunning = true;
    CardTable->ActiveCard = -1;
    ResetKnowledge();

    CreateGameHolders(CardTable->TableWidth(), CardTable->TableHeight());

    SetState(gsNewGame);
    Shuffle();
    // An abort during the shuffle leaves the deck empty; the game loop then
    // unwinds before anything reads the trump.
    if (Deck->Count > 0) {
        TrumpSuit = CardSuit(Deck->Cards[0]);
        CardTable->ShowTrump(TrumpSuit);
    }
}

void TDurak::Shuffle()
{
    const int w = CardTable->TableWidth();
    const int h = CardTable->TableHeight();
    // The cards fly face down to random spots all over the table...
    for (int card = 0; card < CardCount; ++card) {
        const int left = Random(w - CardWidth);
        const int top = Random(h - CardHeight);
        CardTable->SetCardPlace(static_cast<TCard>(card), sfShown | sfFaceDown,
                                {left, top, left + CardWidth, top + CardHeight}, hNone);
    }
    CardTable->WaitAnimation();
    if (Aborted)
        return;
    PlayEffect(efTusovka);

    // ...and are gathered into the deck nearest first: the card that lay
    // closest to the deck becomes the bottom card, the trump. All randomness
    // of the deck's order comes from the scattered spots.
    struct Distance {
        TCard card;
        std::int64_t d;
    };
    std::array<Distance, CardCount> distances;
    for (int card = 0; card < CardCount; ++card) {
        const TRect& place = CardSprites[card].Place;
        const std::int64_t dx = place.Left - Deck->Area.Left;
        const std::int64_t dy = place.Top - Deck->Area.Top;
        distances[card] = {static_cast<TCard>(card), dx * dx + dy * dy};
    }
    std::stable_sort(distances.begin(), distances.end(),
                     [](const Distance& a, const Distance& b) { return a.d < b.d; });
    for (const Distance& entry : distances)
        Deck->Add(entry.card);
    // Everybody sees the trump card at the bottom of the deck.
    CardKnowledge[Deck->Cards[0]] = hDeck;
    CardTable->WaitAnimation();
}

void TDurak::Deal()
{
    const TGameState s = State;
    SetState(gsDealing);
    // The rules state deals; the cards fly portion by portion in its order,
    // the leader's first and the defender's last.
    const auto shown = [this](int seat, int cards) {
        if (Aborted)
            return;
        TGamer& gamer = *Gamers[seat];
        for (int l = 1; l <= cards; ++l) {
            PlayEffect(efRazdacha);
            const TCard card = Deck->Cards[Deck->Count - 1];
            Deck->MoveCard(Deck->Count - 1, gamer);
            TellMoveMade(TMove{static_cast<std::uint8_t>(seat), TMoveKind::Refill, card}, Position);
            // The cards of one portion fly spread out, not on top of each other.
            for (int step = 0; step < l - 1; ++step)
                CardTable->AnimTimerTimer();
        }
        CardTable->WaitAnimation();
    };
    if (s == gsNewGame) {
        Position.Deal(Leader, hNone, ZaRazStart, shown);
    } else {
        RefilledAfterBout = true;
        Position.Refill(shown);
    }
    if (Aborted)
        return;
    State = s;
}

void TDurak::ChooseFirstAttacker()
{
    if (Loser == NoSeat) {
        int found = -1;
        for (int rank = 0; rank < 9 && found < 0; ++rank) {
            const TCard c = static_cast<TCard>(TrumpSuit * 9 + rank);
            if (IsSeat(CardSprites[c].Holder))
                found = c;
        }
        if (found >= 0) {
            const TCard c = static_cast<TCard>(found);
            const std::uint8_t h = CardSprites[c].Holder;
            Leader = h;
            // Show the lowest trump, moved towards the middle of the table.
            const TCardSprite remembered = CardSprites[c];
            TRect shown = remembered.Place;
            const int dy = h == hHuman ? -CardHeight : CardHeight;
            MoveRectTo(shown, shown.Left, shown.Top + dy);
            CardTable->SetCardPlace(c, remembered.Flags & ~sfFaceDown, shown, hNone);
            CardKnowledge[c] = h;
            // The human is told in the second person.
            const std::string text = h == hHuman
                                         ? Tr("Game", "Заходишь ты,\rу тебя самый маленький козырь!")
                                         : Arg(Tr("Game", "Заходит %1,\rу него самый маленький козырь!"), {Seats[h].Name});
            CardTable->MessageBox(text, Tr("Game", "Информация"), TMsgIcon::Information, TMsgButtons::Ok);
            CardTable->SetCardPlace(c, remembered.Flags, remembered.Place, hNone);
        } else {
            Leader = static_cast<std::uint8_t>(Random(NumPlayers));
            CardTable->MessageBox(Tr("Game", "Так как ни у кого на руках козырей нет,\rзаходящий определяется случайным образом"),
                                  Tr("Game", "Внимание"), TMsgIcon::Warning, TMsgButtons::Ok);
        }
    } else {
        // When nobody else was dealt a card (a hand size of 0 or less), the
        // seat after the loser leads all the same; the bout start then ends
        // the game at once.
        const int next = NextPlayer(Loser);
        Leader = static_cast<std::uint8_t>(next >= 0 ? next : (Loser + 1) % NumPlayers);
        CardTable->MessageBox(
            Arg(Tr("Game", "Так как проиграл %1 -\rходить будет %2!"), {Seats[Loser].Name, Seats[Leader].Name}),
            Tr("Game", "Информация"), TMsgIcon::Information, TMsgButtons::Ok);
    }
    CardTable->WaitAnimation();
}
