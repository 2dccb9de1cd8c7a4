<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Card</name>
    <message>
        <source>В</source>
        <comment>jack</comment>
        <translation>J</translation>
    </message>
    <message>
        <source>Д</source>
        <comment>queen</comment>
        <translation>Q</translation>
    </message>
    <message>
        <source>К</source>
        <comment>king</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>Т</source>
        <comment>ace</comment>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>ComputerNames</name>
    <message>
        <source>Имя «%1» уже занято: %2.<byte value="xd"/>Выберите другое имя.</source>
        <translation>The name “%1” is taken: %2.<byte value="xd"/>Choose another name.</translation>
    </message>
    <message>
        <source>так зовут игрока слева</source>
        <translation>the player on the left is called so</translation>
    </message>
    <message>
        <source>так зовут игрока справа</source>
        <translation>the player on the right is called so</translation>
    </message>
    <message>
        <source>под этим именем играете вы</source>
        <translation>you play under this name</translation>
    </message>
    <message>
        <source>так зовут игрока из списка лучших</source>
        <translation>a player in the top ten is called so</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Повторная инициализация игры без завершения предыдущей</source>
        <translation>A game was set up again before the previous one ended</translation>
    </message>
    <message>
        <source>Информация</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Так как ни у кого на руках козырей нет,<byte value="xd"/>заходящий определяется случайным образом</source>
        <translation>As nobody holds a trump,<byte value="xd"/>the first to lead is chosen at random</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Так как проиграл %1 -<byte value="xd"/>ходить будет %2!</source>
        <translation>As %1 lost,<byte value="xd"/>%2 leads now!</translation>
    </message>
    <message>
        <source>Превышено количество карт!</source>
        <translation>Too many cards!</translation>
    </message>
    <message>
        <source>Вы внесли изменения в правила игры.<byte value="xd"/>Они не могут быть применены немедленно.<byte value="xd"/>Прервать текущую партию и начать игру заново?</source>
        <translation>You have changed the rules of the game.<byte value="xd"/>They cannot take effect at once.<byte value="xd"/>Stop this game and start a new one?</translation>
    </message>
    <message>
        <source>Изменение правил игры</source>
        <translation>Rules of the game changed</translation>
    </message>
    <message>
        <source>Ничья!<byte value="xd"/>Играем еще?</source>
        <translation>A draw!<byte value="xd"/>Play again?</translation>
    </message>
    <message>
        <source>Проиграл %1<byte value="xd"/>Играем еще?</source>
        <translation>%1 lost<byte value="xd"/>Play again?</translation>
    </message>
    <message>
        <source>Игра завершена</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Вам засчитано поражение, поскольку<byte value="xd"/>Вы прервали почти завершенную партию!</source>
        <translation>You are counted as the loser, because<byte value="xd"/>you stopped a game that was nearly over!</translation>
    </message>
    <message>
        <source>Заходишь ты,<byte value="xd"/>у тебя самый маленький козырь!</source>
        <translation>You lead:<byte value="xd"/>the lowest trump is yours!</translation>
    </message>
    <message>
        <source>Заходит %1,<byte value="xd"/>у него самый маленький козырь!</source>
        <translation>%1 leads:<byte value="xd"/>the lowest trump is theirs!</translation>
    </message>
</context>
<context>
    <name>GameLog</name>
    <message numerus="yes">
        <source>%1 добирает %n карт</source>
        <translation>
            <numerusform>%1 draws %n card</numerusform>
            <numerusform>%1 draws %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 забирает %n карт</source>
        <translation>
            <numerusform>%1 takes %n card</numerusform>
            <numerusform>%1 takes %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 добирает %n карту</source>
        <translation>
            <numerusform>%1 draws %n card</numerusform>
            <numerusform>%1 draws %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 забирает %n карту</source>
        <translation>
            <numerusform>%1 takes %n card</numerusform>
            <numerusform>%1 takes %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 добирает %n карты</source>
        <translation>
            <numerusform>%1 draws %n card</numerusform>
            <numerusform>%1 draws %n cards</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 забирает %n карты</source>
        <translation>
            <numerusform>%1 takes %n card</numerusform>
            <numerusform>%1 takes %n cards</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 ходит %2</source>
        <translation>%1 plays %2</translation>
    </message>
    <message>
        <source>%1 подкидывает %2</source>
        <translation>%1 throws in %2</translation>
    </message>
    <message>
        <source>%1 кроет %2 %3</source>
        <translation>%1 covers %2 with %3</translation>
    </message>
    <message>
        <source>%1 кроет %2</source>
        <translation>%1 covers with %2</translation>
    </message>
    <message>
        <source>%1: пас</source>
        <translation>%1: pass</translation>
    </message>
    <message>
        <source>%1 не отбивается</source>
        <translation>%1 gives up defending</translation>
    </message>
    <message>
        <source>Бито</source>
        <translation>Discarded</translation>
    </message>
    <message>
        <source>%1 добирает карту</source>
        <translation>%1 draws a card</translation>
    </message>
    <message>
        <source>%1 вышел из игры</source>
        <translation>%1 is out of the game</translation>
    </message>
</context>
<context>
    <name>HoverWord</name>
    <message>
        <source>Пас</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Бито</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Беру</source>
        <translation>Take</translation>
    </message>
    <message>
        <source>Сдаюсь</source>
        <translation>Give up</translation>
    </message>
</context>
<context>
    <name>Passwords</name>
    <message>
        <source>Не удалось инициализировать библиотеку libsodium</source>
        <translation>The libsodium library could not be initialised</translation>
    </message>
    <message>
        <source>Не удалось вычислить хэш пароля</source>
        <translation>The password&apos;s hash could not be computed</translation>
    </message>
</context>
<context>
    <name>Registr</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Введите имя игрока.</source>
        <translation>Enter the player&apos;s name.</translation>
    </message>
    <message>
        <source>Имя и пароль могут содержать только русские и латинские буквы, цифры и знаки препинания.<byte value="xd"/>Повторите регистрацию!</source>
        <translation>The name and the password may hold only Russian and Latin letters, digits and punctuation.<byte value="xd"/>Please register again!</translation>
    </message>
    <message>
        <source>Имя %1 носит компьютерный игрок.<byte value="xd"/>Выберите другое имя.</source>
        <translation>A computer player is called %1.<byte value="xd"/>Choose another name.</translation>
    </message>
    <message>
        <source>Игрок %1 не обнаружен в списке.<byte value="xd"/>Хотите зарегистрироваться?</source>
        <translation>There is no player %1 in the list.<byte value="xd"/>Do you want to register?</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Введен неправильный пароль.<byte value="xd"/>Попробуйте еще раз.</source>
        <translation>Wrong password.<byte value="xd"/>Please try again.</translation>
    </message>
</context>
<context>
    <name>SeatLabel</name>
    <message>
        <source>принимает</source>
        <translation>takes</translation>
    </message>
    <message>
        <source>думает</source>
        <translation>thinks</translation>
    </message>
    <message>
        <source>забирает</source>
        <translation>takes</translation>
    </message>
    <message>
        <source>заходит</source>
        <translation>leads</translation>
    </message>
    <message>
        <source>ходит</source>
        <translation>attacks</translation>
    </message>
    <message>
        <source>бьется</source>
        <translation>defends</translation>
    </message>
    <message>
        <source>подбрасывает</source>
        <translation>throws in</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>Файл настроек %1 больше 1 МБ, а настоящий файл настроек занимает несколько килобайт. Игра запущена с настройками по умолчанию, и они не будут сохранены в этот файл.</source>
        <translation>The settings file %1 is larger than 1 MB, while a real settings file takes a few kilobytes. The game has started with the default settings, and they will not be saved to this file.</translation>
    </message>
    <message>
        <source>Файл настроек %1 не удаётся прочитать. Игра запущена с настройками по умолчанию, и они не будут сохранены в этот файл.</source>
        <translation>The settings file %1 cannot be read. The game has started with the default settings, and they will not be saved to this file.</translation>
    </message>
    <message>
        <source>Файл настроек</source>
        <translation>Settings file</translation>
    </message>
    <message>
        <source>Файл настроек %1 не удаётся прочитать; настройки в него не сохранены.</source>
        <translation>The settings file %1 cannot be read; the settings were not saved to it.</translation>
    </message>
    <message>
        <source>Файл настроек %1 больше 1 МБ; настройки в него не сохранены.</source>
        <translation>The settings file %1 is larger than 1 MB; the settings were not saved to it.</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Файл настроек %1 стал бы больше 1 МБ; он оставлен как был, и настройки в него не сохранены.</source>
        <translation>The settings file %1 would become larger than 1 MB; it has been left as it was, and the settings were not saved to it.</translation>
    </message>
    <message>
        <source>«%1» как «%2»</source>
        <translation>“%1” as “%2”</translation>
    </message>
    <message>
        <source>В файле настроек %1 есть имена с буквами, которых нет в кодировке Windows-1251. В этой игре они остаются как есть, а в файл будут сохранены со знаком «?» вместо этих букв: %2.</source>
        <translation>The settings file %1 has names with letters that Windows-1251 does not have. In this game they stay as they are, but they will be saved to the file with “?” in place of those letters: %2.</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Начало новой игры</source>
        <translation>A new game begins</translation>
    </message>
    <message>
        <source>Раздача карт</source>
        <translation>Dealing the cards</translation>
    </message>
    <message>
        <source>Начало нового захода</source>
        <translation>A new bout begins</translation>
    </message>
    <message>
        <source>Игра прервана пользователем</source>
        <translation>The game was stopped by the player</translation>
    </message>
    <message>
        <source>Игра закончена</source>
        <translation>The game is over</translation>
    </message>
    <message>
        <source>Ты ходишь к игроку %1</source>
        <translation>You attack %1</translation>
    </message>
    <message>
        <source>%1 ходит к тебе</source>
        <translation>%1 attacks you</translation>
    </message>
    <message>
        <source>%1 ходит к игроку %2</source>
        <translation>%1 attacks %2</translation>
    </message>
    <message>
        <source>Отбивайся</source>
        <translation>Defend yourself</translation>
    </message>
    <message>
        <source>%1 пытается отбиться</source>
        <translation>%1 is trying to defend</translation>
    </message>
    <message>
        <source>Забирай карты!</source>
        <translation>Take the cards!</translation>
    </message>
    <message>
        <source>%1 забирает карты домой.</source>
        <translation>%1 takes the cards.</translation>
    </message>
    <message numerus="yes">
        <source>Ты подкидываешь игроку %1, еще можно %n карту.</source>
        <translation>
            <numerusform>You throw in to %1: %n more card allowed.</numerusform>
            <numerusform>You throw in to %1: %n more cards allowed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ты подкидываешь игроку %1, еще можно %n карты.</source>
        <translation>
            <numerusform>You throw in to %1: %n more card allowed.</numerusform>
            <numerusform>You throw in to %1: %n more cards allowed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Ты подкидываешь игроку %1, еще можно %n карт.</source>
        <translation>
            <numerusform>You throw in to %1: %n more card allowed.</numerusform>
            <numerusform>You throw in to %1: %n more cards allowed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 подкидывает тебе, еще можно %n карту.</source>
        <translation>
            <numerusform>%1 throws in to you: %n more card allowed.</numerusform>
            <numerusform>%1 throws in to you: %n more cards allowed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 подкидывает тебе, еще можно %n карты.</source>
        <translation>
            <numerusform>%1 throws in to you: %n more card allowed.</numerusform>
            <numerusform>%1 throws in to you: %n more cards allowed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 подкидывает тебе, еще можно %n карт.</source>
        <translation>
            <numerusform>%1 throws in to you: %n more card allowed.</numerusform>
            <numerusform>%1 throws in to you: %n more cards allowed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 подкидывает игроку %2, еще можно %n карту.</source>
        <translation>
            <numerusform>%1 throws in to %2: %n more card allowed.</numerusform>
            <numerusform>%1 throws in to %2: %n more cards allowed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 подкидывает игроку %2, еще можно %n карты.</source>
        <translation>
            <numerusform>%1 throws in to %2: %n more card allowed.</numerusform>
            <numerusform>%1 throws in to %2: %n more cards allowed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 подкидывает игроку %2, еще можно %n карт.</source>
        <translation>
            <numerusform>%1 throws in to %2: %n more card allowed.</numerusform>
            <numerusform>%1 throws in to %2: %n more cards allowed.</numerusform>
        </translation>
    </message>
    <message>
        <source>Решай: забирать карты со стола или в отбой</source>
        <translation>Decide: take the cards from the table or let them go</translation>
    </message>
    <message>
        <source>%1 решает: забирать карты со стола или в отбой</source>
        <translation>%1 decides: take the cards from the table or let them go</translation>
    </message>
</context>
<context>
    <name>TCardPictures</name>
    <message>
        <source>Не удалось загрузить изображение карты %1</source>
        <extracomment>%1 is the picture&apos;s path among the program&apos;s resources</extracomment>
        <translation>The card picture %1 could not be loaded</translation>
    </message>
</context>
<context>
    <name>TCardTable</name>
    <message>
        <source>Новая игра</source>
        <translation>New game</translation>
    </message>
    <message>
        <source>Параметры игры...</source>
        <translation>Game options...</translation>
    </message>
    <message>
        <source>Параметры игры</source>
        <translation>Game options</translation>
    </message>
    <message>
        <source>Десятка лучших...</source>
        <translation>Top ten...</translation>
    </message>
    <message>
        <source>Десятка лучших игроков</source>
        <translation>The ten best players</translation>
    </message>
    <message>
        <source>Выход из программы</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Прервать игру и выйти из программы</source>
        <translation>Stop the game and quit the program</translation>
    </message>
    <message>
        <source>Домашняя страница</source>
        <translation>Home page</translation>
    </message>
    <message>
        <source>Домашняя страничка &quot;Кавенды на троих&quot;</source>
        <translation>The home page of &quot;Kavenda for three&quot;</translation>
    </message>
    <message>
        <source>О программе...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Информация о программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Регистрация...</source>
        <translation>Registration...</translation>
    </message>
    <message>
        <source>Регистрация игрока</source>
        <translation>Register a player</translation>
    </message>
    <message>
        <source>Письмо автору</source>
        <translation>Write to the author</translation>
    </message>
    <message>
        <source>Отправить письмо автору программы</source>
        <translation>Send an e-mail to the program&apos;s author</translation>
    </message>
    <message>
        <source>Последний кон</source>
        <translation>Last bout</translation>
    </message>
    <message>
        <source>Как лёг на стол прошлый кон</source>
        <translation>How the last bout lay on the table</translation>
    </message>
    <message>
        <source>Ход игры</source>
        <translation>Game log</translation>
    </message>
    <message>
        <source>Все ходы этой игры словами</source>
        <translation>Every move of this game in words</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>Правила, щелчки и клавиши этой игры</source>
        <translation>The rules, clicks and keys of this game</translation>
    </message>
    <message>
        <source>Карта левее</source>
        <translation>Card to the left</translation>
    </message>
    <message>
        <source>Карта правее</source>
        <translation>Card to the right</translation>
    </message>
    <message>
        <source>Сыграть карту</source>
        <translation>Play the card</translation>
    </message>
    <message>
        <source>Пас или бито (колода)</source>
        <translation>Pass or discard (the deck)</translation>
    </message>
    <message>
        <source>Беру (стол)</source>
        <translation>Take (the table)</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ход с клавиатуры</source>
        <translation>Moves from the keyboard</translation>
    </message>
    <message>
        <source>Козырь Пики</source>
        <translation>Trumps: Spades</translation>
    </message>
    <message>
        <source>Козырь Крести</source>
        <translation>Trumps: Clubs</translation>
    </message>
    <message>
        <source>Козырь Буби</source>
        <translation>Trumps: Diamonds</translation>
    </message>
    <message>
        <source>Козырь Черви</source>
        <translation>Trumps: Hearts</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Внимание</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Прервать эту партию и выйти?</source>
        <translation>Stop this game and quit?</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Прервать эту партию?</source>
        <translation>Stop this game?</translation>
    </message>
    <message>
        <source>Не удалось открыть домашнюю страницу.<byte value="xd"/>Скопируйте адрес и откройте его в браузере:<byte value="xd"/>%1</source>
        <translation>The home page could not be opened.<byte value="xd"/>Copy the address and open it in a web browser:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Не удалось открыть почтовую программу.<byte value="xd"/>Напишите автору по адресу:<byte value="xd"/>%1</source>
        <translation>No mail program could be opened.<byte value="xd"/>Write to the author at:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>На месте файла блокировки %1 лежит не обычный файл.<byte value="xd"/>Программа не следит, запущена ли другая копия; настройки и результаты сохраняются.</source>
        <translation>The lock file %1 is not a regular file.<byte value="xd"/>The program cannot tell whether another copy is running; the settings and results are saved.</translation>
    </message>
    <message>
        <source>Программа уже запущена: её настройки и результаты игроков сохраняет другая копия.<byte value="xd"/>Эта копия не будет сохранять настройки и результаты.<byte value="xd"/>Файл блокировки другой копии: %1</source>
        <translation>The program is already running: another copy keeps its settings and the players&apos; results.<byte value="xd"/>This copy will not save settings or results.<byte value="xd"/>The other copy&apos;s lock file: %1</translation>
    </message>
</context>
<context>
    <name>TCountBadges</name>
    <message>
        <source>Карт у левого игрока</source>
        <translation>Cards of the left player</translation>
    </message>
    <message>
        <source>Карт у правого игрока</source>
        <translation>Cards of the right player</translation>
    </message>
    <message>
        <source>Карт в колоде</source>
        <translation>Cards in the deck</translation>
    </message>
    <message>
        <source>Карт в отбое</source>
        <translation>Cards in the discard pile</translation>
    </message>
</context>
<context>
    <name>TGameLogDlg</name>
    <message>
        <source>Ход игры</source>
        <translation>Game log</translation>
    </message>
</context>
<context>
    <name>THoverRing</name>
    <message>
        <source>Сейчас сработает</source>
        <translation>About to act</translation>
    </message>
</context>
<context>
    <name>TKavendaApplication</name>
    <message>
        <source>Непредвиденная ошибка</source>
        <translation>Unexpected error</translation>
    </message>
    <message>
        <source>&quot;Кавенда&quot; на троих!</source>
        <translation>&quot;Kavenda&quot; for Three!</translation>
    </message>
</context>
<context>
    <name>TLastBoutDlg</name>
    <message>
        <source>%1 ходил, %2 отбивался.</source>
        <extracomment>%1 is the attacker&apos;s name, %2 the defender&apos;s</extracomment>
        <translation>%1 attacked, %2 defended.</translation>
    </message>
    <message>
        <source>Карты забрал %1.</source>
        <translation>%1 took the cards.</translation>
    </message>
    <message>
        <source>Карты ушли в отбой.</source>
        <translation>The cards went to the discard pile.</translation>
    </message>
    <message>
        <source>%1 не покрыта</source>
        <translation>%1 not covered</translation>
    </message>
    <message>
        <source>%1 покрыта %2</source>
        <translation>%1 covered with %2</translation>
    </message>
    <message>
        <source>Подкинуто вдогонку: %1</source>
        <translation>Thrown in after: %1</translation>
    </message>
    <message>
        <source>Последний кон</source>
        <translation>Last bout</translation>
    </message>
    <message>
        <source>В этой игре ещё не сыгран ни один кон.</source>
        <translation>No bout has been played in this game yet.</translation>
    </message>
    <message>
        <source>Справа — подкинутые вдогонку. </source>
        <translation>On the right, the cards thrown in after. </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Параметры игры</source>
        <translation>Game options</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Число карт на одних руках при раздаче:</source>
        <translation>Cards in each hand at the deal:</translation>
    </message>
    <message>
        <source>Число карт, получаемых каждым из игроков при раздаче</source>
        <translation>How many cards each player is dealt</translation>
    </message>
    <message>
        <source>По сколько карт раздавать вначале игры:</source>
        <translation>Cards per portion at the first deal:</translation>
    </message>
    <message>
        <source>По сколько карт идет раздача в первом круге</source>
        <translation>How many cards at a time the first round deals</translation>
    </message>
    <message>
        <source>&amp;Подсказывать возможный ход</source>
        <translation>&amp;Hint the possible moves</translation>
    </message>
    <message>
        <source>Выбираться будут только те карты. которыми можно ходить</source>
        <translation>Only the cards that may be played can be chosen</translation>
    </message>
    <message>
        <source>Подтверждать прерывание партии</source>
        <translation>Confirm stopping a game</translation>
    </message>
    <message>
        <source>Спрашивать подтверждение при попытке прервать партию</source>
        <translation>Ask before a running game is stopped</translation>
    </message>
    <message>
        <source>Уровень компьютеров:</source>
        <translation>Computer level:</translation>
    </message>
    <message>
        <source>Лёгкий</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Обычный</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Сильный</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>Уровень компьютерных игроков: лёгкий иногда ошибается, обычный играет как всегда, сильный перебирает тысячи продолжений партии, думая над ходом до трети секунды</source>
        <translation>The computer players&apos; level: easy slips now and then, normal plays as it always has, strong tries thousands of ways the game may go on, thinking up to a third of a second a move</translation>
    </message>
    <message>
        <source>Уровень компьютерных игроков</source>
        <translation>The computer players&apos; level</translation>
    </message>
    <message>
        <source>Игрок слева:</source>
        <translation>Left player:</translation>
    </message>
    <message>
        <source>Имя игрока слева</source>
        <translation>The left player&apos;s name</translation>
    </message>
    <message>
        <source>Игрок справа:</source>
        <translation>Right player:</translation>
    </message>
    <message>
        <source>Имя игрока справа</source>
        <translation>The right player&apos;s name</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Сортировка карт</source>
        <translation>Sort the cards</translation>
    </message>
    <message>
        <source>Сортировать карты игрока</source>
        <translation>Sort the player&apos;s cards</translation>
    </message>
    <message>
        <source>По &amp;масти</source>
        <translation>By &amp;suit</translation>
    </message>
    <message>
        <source>Сортировать по мастям</source>
        <translation>Sort by suit</translation>
    </message>
    <message>
        <source>По &amp;достоинству</source>
        <translation>By &amp;rank</translation>
    </message>
    <message>
        <source>Сортировать по достоинствам</source>
        <translation>Sort by rank</translation>
    </message>
    <message>
        <source>&amp;Козыри - отдельно</source>
        <translation>&amp;Trumps apart</translation>
    </message>
    <message>
        <source>Выкладывать козыри отдельно</source>
        <translation>Lay the trumps out apart</translation>
    </message>
    <message>
        <source>Цвет игрового стола:</source>
        <translation>Table colour:</translation>
    </message>
    <message>
        <source>Цвет рамки активной карты:</source>
        <translation>Frame of the active card:</translation>
    </message>
    <message>
        <source>Показывать десятку лучших игроков при старте</source>
        <translation>Show the top ten players at start</translation>
    </message>
    <message>
        <source>Открывает окно с лучшими игроками при запуске игры</source>
        <translation>Opens the window of the best players when the game starts</translation>
    </message>
    <message>
        <source>Показывать число карт у игроков, в колоде и в отбое</source>
        <translation>Show how many cards the players, the deck and the discard hold</translation>
    </message>
    <message>
        <source>Значки с числом карт на руках у компьютерных игроков, в колоде и в отбое</source>
        <translation>Badges with the number of cards in the computer players&apos; hands, the deck and the discard pile</translation>
    </message>
    <message>
        <source>Анимация</source>
        <translation>Animation</translation>
    </message>
    <message>
        <source>Анимация перемещения карт</source>
        <translation>Animate moving cards</translation>
    </message>
    <message>
        <source>Включить анимацию перемещения карт</source>
        <translation>Turn on the animation of moving cards</translation>
    </message>
    <message>
        <source>Скорость анимации (кадр/сек):</source>
        <translation>Animation speed (frames/s):</translation>
    </message>
    <message>
        <source>Частота прорисовки изображений карт</source>
        <translation>How often the cards are drawn</translation>
    </message>
    <message>
        <source>Перемещение карты (пикс./сек):</source>
        <translation>Card movement (pixels/s):</translation>
    </message>
    <message>
        <source>Скорость перемещения карт по экрану</source>
        <translation>How fast the cards move across the screen</translation>
    </message>
    <message>
        <source>Анимация переворачивания карт</source>
        <translation>Animate turning cards</translation>
    </message>
    <message>
        <source>Включить анимацию переворачивания карт</source>
        <translation>Turn on the animation of turning cards over</translation>
    </message>
    <message>
        <source>Количество кадров при переворачивании карты</source>
        <translation>How many frames a card takes to turn over</translation>
    </message>
    <message>
        <source>Анимация выбора карты</source>
        <translation>Animate choosing a card</translation>
    </message>
    <message>
        <source>При выборе карты пользователем - она &quot;подпрыгивает&quot;</source>
        <translation>A card the player chooses &quot;jumps&quot;</translation>
    </message>
    <message>
        <source>Пауза после хода компьютера</source>
        <translation>Pause after a computer&apos;s move</translation>
    </message>
    <message>
        <source>Сколько миллисекунд игра ждёт после каждого хода компьютера</source>
        <translation>How many milliseconds the game waits after each computer move</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Дополнительно</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source>Звуковые эффекты</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <source>Включить звуковые эффекты</source>
        <translation>Turn on the sound effects</translation>
    </message>
    <message>
        <source>Эмуляция нажатия кнопки при &quot;зависании&quot; курсора мышки</source>
        <translation>Click when the mouse pointer &quot;hovers&quot;</translation>
    </message>
    <message>
        <source>Нахождение курсора мышки над определенными областями аналогично клику</source>
        <translation>Resting the mouse pointer over certain places acts as a click</translation>
    </message>
    <message>
        <source>Время срабатывания над колодой, полем или отбоем (сек):</source>
        <translation>Delay over the deck, table or discard (s):</translation>
    </message>
    <message>
        <source>Время нахождения, требуемое для срабатывания</source>
        <translation>How long the pointer must rest to act</translation>
    </message>
    <message>
        <source>Время нахождения курсора над областью экрана, необходимое для срабатывания</source>
        <translation>How long the pointer must rest over a place of the screen to act</translation>
    </message>
    <message>
        <source>Также эмулировать нажатие при &quot;зависании&quot; над своими картами</source>
        <translation>Also click when hovering over your own cards</translation>
    </message>
    <message>
        <source>При зависании над своими картами также эмулируется клик</source>
        <translation>Resting over your own cards acts as a click too</translation>
    </message>
    <message>
        <source>Показывать у курсора, что сейчас сработает</source>
        <translation>Show at the pointer what is about to happen</translation>
    </message>
    <message>
        <source>Кольцо у курсора заполняется за секунду до срабатывания и подписано, что произойдёт</source>
        <translation>A ring at the pointer fills in the second before it acts, labelled with what will happen</translation>
    </message>
    <message>
        <source>Язык:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Как в системе</source>
        <translation>System default</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Язык программы; «Как в системе» следует языку рабочего стола. Меняется сразу</source>
        <translation>The program&apos;s language; &quot;System default&quot; follows the desktop&apos;s language. Changes at once</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Принять данную конфигурацию</source>
        <translation>Accept these settings</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Закрыть окно, не сохраняя текущую конфигурацию</source>
        <translation>Close the window without saving these settings</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Принять данную конфигурацию без закрытия окна опций</source>
        <translation>Accept these settings and keep the options window open</translation>
    </message>
    <message>
        <source>Фазы переворачивания карты:</source>
        <translation>Frames of a card turning:</translation>
    </message>
</context>
<context>
    <name>TRulesDlg</name>
    <message>
        <source>&lt;h3&gt;Игра&lt;/h3&gt;&lt;p&gt;«Дурак» на троих: вы внизу, компьютерные игроки слева и справа сверху. Колода — 36 карт, от шестёрки до туза. Каждому сдаётся по %1 карт, порциями по %2; нижняя карта колоды открыта и назначает козырь. Первым ходит тот, у кого самый маленький козырь; в следующих играх — игрок после проигравшего.&lt;/p&gt;&lt;h3&gt;Кон&lt;/h3&gt;&lt;p&gt;Ходящий кладёт на стол одну карту. Отбивающийся — игрок после него — кроет её старшей картой той же масти или козырем (козырь кроется только старшим козырем). Затем ходящий, а за ним третий игрок, могут подкинуть карту того достоинства, что уже лежит на столе, и отбивающийся кроет и её. Побитых пар на столе бывает не больше шести.&lt;/p&gt;&lt;p&gt;Когда никто больше не подкидывает, побитые карты уходят в отбой, и следующий кон начинает отбившийся. Не смог или не захотел отбиться — забирает карты со стола, а остальные ещё могут подкинуть ему вдогонку карты тех достоинств, что лежат на столе: не больше, чем на одну меньше его карт на руке в тот миг, когда он сдался. Тогда следующий кон начинает игрок после него.&lt;/p&gt;&lt;p&gt;После кона игроки добирают карты из колоды до %1: сначала ходивший, последним — отбивавшийся. Когда колода кончилась, игрок без карт выходит из игры. Кто остался с картами последним — дурак.&lt;/p&gt;&lt;h3&gt;Мышь&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;Карта вашей руки&lt;/b&gt; — сходить, подкинуть или покрыть ею. С «Подсказывать возможный ход» карты, которыми сейчас ходить нельзя, не подсвечиваются, а курсор показывает запрет.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Колода или отбой&lt;/b&gt; — больше нечего подкидывать (пас); когда всё покрыто — отпустить карты в отбой.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Карта на столе&lt;/b&gt;, когда вы отбиваетесь, — не отбиваться и забрать карты; когда всё покрыто — забрать их.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Задержка мыши&lt;/b&gt; (Параметры → «Дополнительно»): если мышь %3 над колодой или отбоем, это то же, что щелчок по ним, а над картами стола, когда вы отбиваетесь, — щелчок по столу. С «Также эмулировать нажатие…» так же играется и карта вашей руки. Кольцо у указателя показывает, что сейчас произойдёт; уведите мышь — и ничего не случится.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Клавиатура&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;← →&lt;/b&gt; — выбрать карту руки, &lt;b&gt;Enter&lt;/b&gt; — сыграть её;&lt;/li&gt;&lt;li&gt;&lt;b&gt;Пробел&lt;/b&gt; — как щелчок по колоде, &lt;b&gt;Backspace&lt;/b&gt; — как щелчок по столу;&lt;/li&gt;&lt;li&gt;&lt;b&gt;F2&lt;/b&gt; — новая игра, &lt;b&gt;F3&lt;/b&gt; — последний кон, &lt;b&gt;F4&lt;/b&gt; — ход игры, &lt;b&gt;F5&lt;/b&gt; — параметры, &lt;b&gt;F6&lt;/b&gt; — десятка лучших, &lt;b&gt;F1&lt;/b&gt; — о программе, &lt;b&gt;F10&lt;/b&gt; — выход.&lt;/li&gt;&lt;/ul&gt;</source>
        <extracomment>The whole text of the rules window, in HTML. %1 is the hand size, %2 the portion dealt at a time, %3 one of the two &quot;задержалась&quot; phrases.</extracomment>
        <translation>&lt;h3&gt;The game&lt;/h3&gt;&lt;p&gt;Durak for three: you at the bottom, the computer players at the top left and right. The deck has 36 cards, from the six to the ace. Each player is dealt %1 cards, %2 at a time; the bottom card of the deck lies face up and names the trump suit. The player with the lowest trump leads first; in the games after that, the player after the loser.&lt;/p&gt;&lt;h3&gt;A bout&lt;/h3&gt;&lt;p&gt;The attacker lays one card on the table. The defender, the player after him, covers it with a higher card of the same suit or with a trump (a trump is covered only by a higher trump). Then the attacker, and after him the third player, may throw in a card of a rank already on the table, and the defender covers that too. There are never more than six pairs on the table.&lt;/p&gt;&lt;p&gt;When nobody throws in any more, the covered cards go to the discard pile, and the defender starts the next bout. A defender who cannot or will not defend takes the cards from the table, and the others may still throw in after him cards of the ranks on the table: at most one fewer than the cards in his hand at the moment he gave up. The player after him then starts the next bout.&lt;/p&gt;&lt;p&gt;After a bout the players draw cards from the deck up to %1: the attacker first, the defender last. Once the deck is empty, a player without cards leaves the game. The last one left holding cards is the fool.&lt;/p&gt;&lt;h3&gt;Mouse&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;A card of your hand&lt;/b&gt;: lead, throw in or cover with it. With &quot;Hint the possible moves&quot;, the cards you may not play now are not highlighted, and the pointer shows that they are refused.&lt;/li&gt;&lt;li&gt;&lt;b&gt;The deck or the discard pile&lt;/b&gt;: nothing more to throw in (pass); when everything is covered, let the cards go to the discard pile.&lt;/li&gt;&lt;li&gt;&lt;b&gt;A card on the table&lt;/b&gt;, while you defend: give up defending and take the cards; when everything is covered, take them.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Mouse rest&lt;/b&gt; (Options → &quot;Advanced&quot;): if the mouse %3 over the deck or the discard pile, it is the same as a click on them, and over the cards of the table, while you defend, a click on the table. With &quot;Also click when hovering over your own cards&quot;, a card of your hand is played the same way. A ring at the pointer shows what is about to happen; move the mouse away and nothing happens.&lt;/li&gt;&lt;/ul&gt;&lt;h3&gt;Keyboard&lt;/h3&gt;&lt;ul&gt;&lt;li&gt;&lt;b&gt;← →&lt;/b&gt;: choose a card of your hand, &lt;b&gt;Enter&lt;/b&gt;: play it;&lt;/li&gt;&lt;li&gt;&lt;b&gt;Space&lt;/b&gt;: as a click on the deck, &lt;b&gt;Backspace&lt;/b&gt;: as a click on the table;&lt;/li&gt;&lt;li&gt;&lt;b&gt;F2&lt;/b&gt;: new game, &lt;b&gt;F3&lt;/b&gt;: last bout, &lt;b&gt;F4&lt;/b&gt;: game log, &lt;b&gt;F5&lt;/b&gt;: options, &lt;b&gt;F6&lt;/b&gt;: top ten, &lt;b&gt;F1&lt;/b&gt;: about, &lt;b&gt;F10&lt;/b&gt;: quit.&lt;/li&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>задержалась секунду</source>
        <extracomment>&quot;stayed for a second&quot; (the mouse, over the deck), put into the rules&apos; text</extracomment>
        <translation>rests for a second</translation>
    </message>
    <message>
        <source>задержалась %1 с</source>
        <extracomment>&quot;stayed for %1 seconds&quot; (the mouse, over the deck), put into the rules&apos; text</extracomment>
        <translation>rests for %1 s</translation>
    </message>
    <message>
        <source>Правила игры</source>
        <translation>Rules of the game</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>E-mail: %1</source>
        <translation>E-mail: %1</translation>
    </message>
    <message>
        <source>Страница программы в Интернет: %1</source>
        <translation>The program&apos;s web page: %1</translation>
    </message>
    <message>
        <source>Программа распространяется бесплатно. Её можно свободно копировать и передавать другим без изменений и без взимания платы. Программа поставляется «как есть», без каких-либо гарантий.</source>
        <translation>The program is free of charge. It may be copied and passed on to others freely, unchanged and without a fee. It comes &quot;as is&quot;, without any warranty.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© 2026 Авторы «Кавенды». Все права защищены.</source>
        <translation>© 2026 The authors of Kavenda. All rights reserved.</translation>
    </message>
    <message>
        <source>&quot;Кавенда&quot; на троих</source>
        <translation>&quot;Kavenda&quot; for Three</translation>
    </message>
</context>
<context>
    <name>TfrmRegistr</name>
    <message>
        <source>Зарегистрируйтесь!</source>
        <translation>Please register!</translation>
    </message>
    <message>
        <source>Ваше имя:</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>Пароль:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Готово</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TfrmTop</name>
    <message>
        <source>Топ 10 лучших игроков</source>
        <translation>Top 10 players</translation>
    </message>
    <message>
        <source>Регистрация</source>
        <translation>Registration</translation>
    </message>
    <message>
        <source>Сброс результатов</source>
        <translation>Reset the results</translation>
    </message>
    <message>
        <source>Ясно</source>
        <translation>Got it</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Побед</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>Поражений</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>Игр</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Рейтинг</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>%1. Зарегистрируйтесь!</source>
        <extracomment>%1 is the window&apos;s title, &quot;Топ 10 лучших игроков&quot;</extracomment>
        <translation>%1. Please register!</translation>
    </message>
    <message>
        <source>Вы действительно хотите сбросить<byte value="xd"/>результаты всех игр?</source>
        <translation>Do you really want to reset<byte value="xd"/>the results of all games?</translation>
    </message>
    <message>
        <source>Подтверждение</source>
        <translation>Confirmation</translation>
    </message>
</context>
<context>
    <name>Top</name>
    <message>
        <source>Побед: %1 Поражений: %2<byte value="xd"/>Игр: %3 Рейтинг игрока: %4</source>
        <translation>Wins: %1 Losses: %2<byte value="xd"/>Games: %3 Rating: %4</translation>
    </message>
</context>
</TS>
