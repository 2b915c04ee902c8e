/*
 * Holds the fixed wording of the interface as pairs of English and Bulgarian text, and the two
 * types that make such a pair callable. A call picks the slot for the current language and returns
 * a new string, in upper case for UpperCasedText. LanguageManager derives from the table, so the
 * constants and its functions with arguments are reached under one name. The constants are
 * constexpr and need no set-up, so they can be used from the start. What was fetched before a
 * change of language stays as it was, so labels have to be written again.
 */
#pragma once

#include <string>
#include <string_view>

namespace orvenda {

/// A text in both languages. Calling it gives that of the current language.
struct FixedText {
    // A view, not a copy: what it points at must outlive the object. The table uses literals,
    // which last for the whole run. The English text comes first in the braces, and swapped slots
    // would still compile.
    std::string_view english;
    std::string_view bulgarian;

    // Gives the Bulgarian slot for Bulgarian and the English one for any other language.
    std::string operator()() const;
};

/// A text that is stored in mixed case and given in upper case.
struct UpperCasedText {
    // The same two slots as in FixedText, but a type of its own with no conversion between them,
    // so one cannot be put into a list of the other.
    std::string_view english;
    std::string_view bulgarian;

    // Raises the letters at each call, in Cyrillic as well as Latin: "Cancel" comes out as
    // "CANCEL" and "Анулиране" as "АНУЛИРАНЕ".
    std::string operator()() const;
};

/// Every text that takes no argument, reached as `LanguageManager::Login_Title()`.
///
/// The wording is fixed character for character: runs of blanks, odd spellings and the Russian texts in the Bulgarian
/// slot stand as they are.
struct TextTable {
    // clang-format off
    // Login screen
    static constexpr FixedText Login_Title{"Log in with", "Влез с"};
    static constexpr FixedText Login_Or{"or", "или"};
    static constexpr FixedText Login_ButtonText{"PLAY AS A GUEST", "ИГРАЙ КАТО ГОСТ"};

    // Guest name form
    static constexpr FixedText Guest1_Title{"Enter your display name", "Въведи показваното си име"};
    static constexpr FixedText Guest1_Male{"male", "Мъж"};
    static constexpr FixedText Guest1_Female{"female", "Жена"};
    static constexpr FixedText Guest1_Warning{"Please enter your name carefully, because  it's not changeable", "Моля, въведете името си внимателно, то не може да бъде променено."};
    static constexpr FixedText Guest1_Confirm{"CONFIRM", "ПОТВЪРДЕТЕ"};
    // Also serves the cancel button of the waiting-for-players panel, so a new wording shows in
    // both places.
    static constexpr UpperCasedText Guest1_Cancel{"Cancel", "Анулиране"};
    static constexpr FixedText Guest1_Placeholder{"Enter your nickname", "Въведете своя прякор"};
    // The limit of 12 is written out in both languages and is not tied to the check of the name,
    // so the two must be kept in step by hand.
    static constexpr FixedText Guest1_NameError{"Max 12 characters. May contain letters, numbers, and underscore ( _ )", "Максимум 12 знака, може да съдържа букви, цифри, долни черти (_)"};

    // Guest name confirmation
    static constexpr FixedText Guest2_Title{"IS YOUR NAME CORRECT?", "ПРАВИЛНО ЛИ Е ВАШЕТО ИМЕ?"};
    // The yes and no here are shared with the leave-table question and with both questions at the
    // end of a game. Wording that suits only the name form does not belong here.
    static constexpr FixedText Guest2_Yes{"YES", "ДА"};
    static constexpr FixedText Guest2_No{"NO", "НЕ"};

    // Lobby menus, store tabs and daily wheel
    static constexpr FixedText Menu_CountDown{"GET   X", "ПОЛУЧИ   X"};
    static constexpr FixedText Menu_Tournament{"TOURNAMENT", "ТУРНИР"};
    static constexpr FixedText Menu_CashGames{"CASH GAMES", "КЕШ ИГРИ"};
    static constexpr FixedText Menu_Back{"Back", "Обратно"};
    static constexpr FixedText Menu_FreeChips_Title{"FREE CHIPS", "БЕЗПЛАТНИ ЧИПОВЕ"};
    static constexpr FixedText Menu_FreeChips_Friend{"Unavailable", "Недостъпно"};
    static constexpr FixedText Menu_FreeChips_Video{"Watch video", "Гледай видео"};
    static constexpr FixedText Menu_BuyChips_BestSeller{"BEST SELLER", "НАЙ-ДОБРЕ ПРОДОВАЕМ"};
    static constexpr FixedText Menu_BuyChips_BestValue{"BEST VALUE", "НАЙ-ДОБРА СТОЙНОСТ"};
    static constexpr FixedText Menu_BuyChips_Tab_RedChips{"RED CHIPS", "ЧЕРВЕНИ ЧИПОВЕ"};
    static constexpr FixedText Menu_BuyChips_Tab_GoldChips{"GOLD CHIPS", "ЗЛАТНИ ЧИПОВЕ"};
    static constexpr FixedText Menu_Wheel_Spin{"SPIN", "ВЪРТЕТЕ"};
    static constexpr FixedText Menu_Wheel_Stop{"STOP", "СПРИ"};
    static constexpr FixedText Menu_Wheel_Title{"DAILY BONUS", "ЕЖЕДНЕВЕН БОНУС"};

    // Cash-game tiles and the fast game
    static constexpr FixedText Games_Training{"TRAINING", "ТРЕНИРОВКА"};
    // Needs no amount, so it can be a constant, while the prices with a bet are built by
    // Games_Cost.
    static constexpr FixedText Games_Training_Cost{"FREE", "БЕЗПЛАТНО"};
    static constexpr FixedText Games_Fast{"FAST", "БЪРЗО"};
    static constexpr FixedText Games_Fast_Game{"FAST GAME", "БЪРЗА ИГРА"};
    static constexpr FixedText Games_Fast_Watch{"Watch to play!", "Гледай да играеш!"};
    // This and the next two name the rooms in the tournament room choice, so they are not used for
    // cash games alone.
    static constexpr FixedText Games_Micro{"MICRO", "МИКРО"};
    static constexpr FixedText Games_Big{"BIG", "ГОЛЯМА"};
    static constexpr FixedText Games_Professional{"PROFESSIONAL", "ПРОФЕСИОНАЛИСТИ"};
    static constexpr FixedText Games_Bonus{"BONUS", "БОНУС"};
    static constexpr FixedText Games_FastSoon{"SOON", "СКОРО"};

    // Friends' table
    static constexpr FixedText Game_Friends{"FRIENDS", "ДРУЗЬЯ"};
    static constexpr FixedText Friends_CreateNewGameTitle{"CREATE NEW GAME", "СОЗДАТЬ НОВУЮ ИГРУ"};
    static constexpr FixedText Friends_CreateNewGameDescription{"Buy tickets, create table and invite your friends!", "Купи билеты, создай новый стол и пригласи своих друзей"};
    static constexpr FixedText Friends_24HourTickets{"24 HOURS TICKETS", "БИЛЕТЫ НА 24 ЧАСА"};
    static constexpr FixedText Friends_BuyNow{"BUY NOW", "КУПИТЬ СЕЙЧАС"};
    static constexpr FixedText Friends_JoinGameTitle{"JOIN THE GAME", "ПРИСОЕДИНИТСЯ К ИГРЕ"};
    static constexpr FixedText Friends_JoinGameDescription{"Enter password and join your friends' table", "Введите пароль и присоединитесь к столу друзей"};
    static constexpr FixedText Friends_WrongPassword{"You entered a wrong or expired password. Please try again!", "Вы ввели неверный или старый пароль. Пожалуйста попробуйте снова."};
    static constexpr FixedText Friends_StartNewGameTitle{"START NEW GAME", "НАЧАТЬ НОВУЮ ИГРУ"};
    static constexpr FixedText Friends_StartNewGameDescription{"Create new table and play with your friends", "Создай новый стол и играй с друзьями!"};
    static constexpr FixedText Friends_StartGameButton{"START GAME", "НАЧАТЬ ИГРУ"};
    static constexpr FixedText Friends_TableIsUnAvailable{"Table is unavailable. Please try again later or contact you host friend.", "Стол недоступен. Пожалуйста повторите попытку позже или свяжитесь с другом, который пригласил вас."};
    static constexpr FixedText Friends_JoinButton{"JOIN", "ПРИСОЕДИНИТСЯ"};
    // Shown by the menu bar at the table, not by the panels where a friends' game is created or
    // joined.
    static constexpr FixedText Friends_SelectPartnerDescription{"SELECT YOUR PARTNER TO START THE GAME", "ВЫБЕРИТЕ ПАРТНЕРА ДЛЯ НАЧАЛА ИГРЫ"};
    static constexpr FixedText Friends_TapToCopy{"TAP TO COPY", "НАЖМИТЕ ДЛЯ КОПИРОВАНИЯ"};
    static constexpr FixedText Friends_Copied{"COPIED", "СКОПИРОВАНО"};
    static constexpr FixedText Friends_Waiting{"Waiting...", "Ожидание...."};
    static constexpr FixedText Friends_TimerDescription{"Tickets expiration time", "Время истечения билетов"};

    // Player information
    static constexpr FixedText UserInfo_GamesPlayed{"Games Played", "Изиграни игри"};
    static constexpr FixedText UserInfo_WinRate{"Win Rate", "Уинрейт"};
    static constexpr FixedText UserInfo_EditName{"Edit username", "Редактиране на името"};
    // The 100 is part of the wording in both slots; if the win rate is counted over another number
    // of games, both need an edit.
    static constexpr FixedText UserInfo_WinRateDescription{"For The Last 100 Games", "За Последните 100 Игри"};
    static constexpr FixedText UserInfo_ReportText{"Report", "Докладвай"};
    static constexpr FixedText UserInfo_ReportedText{"Reported", "Докладвано"};

    // Ribbons
    static constexpr FixedText Flag_Congrats{"Congratulations!", "Честито!"};
    // The game-end screen writes this and the next one together, each into its own ribbon label,
    // whatever the result of the game.
    static constexpr UpperCasedText Flag_YouWon{"You Won", "Вие Печелихте"};
    static constexpr UpperCasedText Flag_YouLost{"You Lost", "Вие Загубихте"};
    static constexpr UpperCasedText Flag_TheyWon{"They Won", "Те Печелиха"};
    static constexpr UpperCasedText Flag_TheyLost{"They Lost", "Те Загубиха"};
    static constexpr UpperCasedText Flag_ContraWon{"Contra Won", "Контра победа"};
    static constexpr UpperCasedText Flag_ContraLost{"Contra Lost", "Контра Загуба"};

    // At the table
    static constexpr FixedText Gameplay_Us{"US", "НИЕ"};
    static constexpr FixedText Gameplay_Them{"THEM", "ТЯХ"};
    static constexpr FixedText Gameplay_Waiting{"WAITING FOR PLAYERS", "ЧАКАНЕ НА ИГРАЧИ"};
    // The question of the leave-table panel; its answers come from Guest2_Yes and Guest2_No.
    // Leaving the application has a separate question in Exit_Text1.
    static constexpr FixedText Gameplay_LeaveSure{"Are you sure you want to exit the game?", "Сигурен/на ли сте, че искате да излезете от играта?"};
    static constexpr FixedText Gameplay_Take{"Take", "Поръчка"};
    // The four suits are read crosswise by the bidding panel when the language is Bulgarian.
    // Moving a Bulgarian name to another entry here, without changing TalkPanelTexts::Translate as
    // well, would put wrong suits on the buttons.
    static constexpr FixedText Gameplay_Clubs{"CLUBS", "КУПА"};
    static constexpr FixedText Gameplay_Diamonds{"DIAMONDS", "ПИКА"};
    static constexpr FixedText Gameplay_Hearts{"HEARTS", "КАРО"};
    static constexpr FixedText Gameplay_Spades{"SPADES", "СПАТИЯ"};
    static constexpr FixedText Gameplay_NoTrumps{"NO    TRUMPS", "БЕЗ    КОЗ"};
    static constexpr FixedText Gameplay_AllTrumps{"ALL    TRUMPS", "ВСИЧКО    КОЗ"};
    // These two are stored in capitals for the bidding buttons. The mixed-case pair that follows
    // is for the speech clouds, so a new wording has to be made in both pairs.
    static constexpr FixedText Gameplay_Contra_capslock{"CONTRA", "КОНТРА"};
    static constexpr FixedText Gameplay_Recontra_capslock{"RECONTRA", "РЕКОНТРА"};
    static constexpr FixedText Gameplay_Contra{"Contra", "Контра"};
    static constexpr FixedText Gameplay_Recontra{"Recontra", "Реконтра"};
    // Serves both the pass button of the menu bar and the speech cloud, which finds it under the
    // key "Pass".
    static constexpr FixedText Gameplay_Pass{"Pass", "Пас"};
    static constexpr FixedText Gameplay_Hello{"Hello", "Здравей"};
    // Used in the round score as well as in the speech cloud, there under the lower-case key
    // "blot".
    static constexpr FixedText Gameplay_Blot{"Blot", "Белот"};
    static constexpr FixedText Gameplay_Reblot{"Reblot", "Ребелот"};
    static constexpr FixedText Gameplay_Tierce{"Tierce", "Терца"};
    // The same in both languages. The round score puts "100/" in front of it, so a prefix added
    // here would show up twice.
    static constexpr FixedText Gameplay_4x{"4x", "4x"};
    // Reaches the screen through Gameplay_TalkString under the key "Order"; the take button has
    // its own entry, Gameplay_Take.
    static constexpr FixedText Gameplay_Order{"Order", "Поръчвай"};
    // This and the next one are both row titles in the round score and words for the speech
    // clouds.
    static constexpr FixedText Gameplay_Taken{"Taken", "Взети"};
    static constexpr FixedText Gameplay_Total{"Total", "Общо"};
    static constexpr FixedText Gameplay_Announce{"Announce", "Обявяване"};
    // Mixed case on purpose of the menu bar; Guest1_Cancel is the entry that comes out in
    // capitals.
    static constexpr FixedText Gameplay_CancelAnnounce{"Cancel", "Анулиране"};
    static constexpr FixedText Gameplay_Hint_Micro{"The system selects players. Mainly new players are using this room", "Системата избира играчи. Основно нови играчи използват тази стая"};
    static constexpr FixedText Gameplay_Hint_Big{"Please wait. The system selects players appropriate to your level", "Моля, бъдете търпелив/а, системата избира играчи, подходящи на качеството на играта Ви"};
    // The score of 301 and the level of 40 are plain wording, not values read from the room, so a
    // change of the room's rules has to be repeated here.
    static constexpr FixedText Gameplay_Hint_Classic{"The score is till 301 and only players above level 40 play here", "Игра до 301, и за этим столом играют игроки выше 40-го уровня"};
    static constexpr FixedText Gameplay_Hint_Professional{"You are waiting for professional players, they will join soon", "Чакате професионални играчи, те скоро ще се присъединят"};
    static constexpr FixedText Gameplay_Hint_Friends{"Please wait until your friends join the game", "Пожалуйста, подождите, пока ваши друзья присоединятся к игре"};
    static constexpr FixedText Gameplay_Hint_Bonus{"You have a chance to win Red chips playing with green chips", "Имате шанс да спечелите Червени чипове, като играете със зелени чипове"};
    static constexpr FixedText Gameplay_GiftPanel_Title{"GIFTS", "ПОДАРЪЦИ"};
    // Written to all buy buttons of the gift panel at once, so it cannot name a particular gift or
    // price.
    static constexpr FixedText Gameplay_GiftPanel_Buy{"BUY", "КУПИ"};

    // Game end
    static constexpr FixedText End_Newgame1{"YOUR PARTNER LEFT THE TABLE", "ВАШИЯТ ПАРТНЬОР НАПУСНА МАСАТА"};
    static constexpr FixedText End_Newgame2{"DO YOU WANT TO START NEW GAME?", "ИСКАТЕ ЛИ ДА ЗАПОЧНЕТЕ НОВА ИГРА?"};
    static constexpr FixedText End_Replay{"DO YOU WANT TO REPLAY GAME?", "ИСКАТЕ ЛИ ДА ИГРАЕТЕ ОТНОВО?"};
    // The two words differ in length, and the game-end screen sets the font size to 134 or 93 to
    // suit. A much longer word calls for a look at those sizes.
    static constexpr FixedText End_Share{"Share", "Сподели"};
    static constexpr FixedText End_NewBest{"NEW BEST", "НОВ РЕКОРД"};

    // Not enough chips
    static constexpr FixedText NotEnough_Title{"YOU DON'T HAVE ENOUGH CHIPS TO PLAY THE GAME", "НЯМАТЕ ДОСТАТЪЧНО ЧИПОВЕТЕ ЗА ДА ИГРАЕТЕ"};
    static constexpr FixedText NotEnough_BuyNow{"BUY NOW", "КУПИ СЕГА"};
    static constexpr FixedText NotEnough_Free{"FREE", "БЕЗПЛАТНО"};
    static constexpr FixedText NotEnoughGreenTitle{"GREEN CHIPS", "ЗЕЛЕНИ ЧИПОВЕ"};
    static constexpr FixedText NotEnoughGreenBuy{"BUY NOW", "КУПИ СЕГА"};
    static constexpr FixedText NotEnoughGreenNotEnough{"You Don't Have Enough Green Chips!", "Нямате Достатчъно Червени Чиповетеу"};
    // The tags colour all but the middle of the sentence, so each slot needs its opening and
    // closing tags in pairs. A label shows them as colour only with markup on, as WriteMarkup sets
    // it. The month and the 1000 chips are fixed wording.
    static constexpr FixedText NotEnoughGreenBecome{"<color=#FFFFFF>BECOME</color> VIP FOR 1 MONTH <color=#FFFFFF>AND GET 1000 GREEN CHIPS!</color>", "<color=#FFFFFF>СТАНИ</color> ВИП ЗА 1 МЕСЕЦ <color=#FFFFFF>И ПОЛУЧИ 1000 ЗЕЛЕНИ ЧИПОВЕ!</color>"};
    static constexpr FixedText NotEnoughGreenGreen{"GREEN", "ЧЕРВЕНИ"};
    static constexpr FixedText NotEnoughGreenChips{"CHIPS", "ЧИПОВЕТЕУ"};
    static constexpr FixedText NotEnoughGoldTitle{"GOLD CHIPS", "ЗЛАТНИ ЧИПОВЕ"};
    // Has bold tags around the call to buy, so it too must go to a label with markup switched on.
    static constexpr FixedText NotEnoughGoldNotEnough{"YOU NEED GOLD CHIPS TO SEND GIFTS. <b>Buy Now!</b>", "НЕОБХОДИМИ СА ТИ ЗЛАТНИ ЧИПОВЕ ЗА ИЗПРАЩАНЕ НА ПОДАРЪЦИ. <b>Купи сега!</b>"};

    // Leaving the application
    static constexpr FixedText Exit_Text1{"Do you really want to exit the game?", "Наистина ли искате да излезете от играта?"};

    // Lost connection
    static constexpr FixedText ConnectionLost_Title{"LOST CONNECTION", "ПРЕКЪСТАНА ВРЪЗКА"};
    static constexpr FixedText ConnectionLost_Connecting{"RECONNECT...", "ПОВТОРНО СВЪРЗВАНЕ..."};

    // Settings panels
    static constexpr FixedText Settings_BuyChips{"Buy chips", "Купи"};
    static constexpr FixedText Settings_Shop{"Shop", "Магазин"};
    static constexpr FixedText Settings_Support{"Support", "Подкрепа"};
    static constexpr FixedText Settings_Badges{"Badge", "Значка"};
    static constexpr FixedText Settings_Sound{"Sound", "Звук"};
    static constexpr FixedText Settings_Music{"Music", "Музика"};
    static constexpr FixedText Settings_Logout{"Logout", "Излез"};
    static constexpr FixedText Settings_Language{"Language", "Език"};
    // The caption for leaving the table, shown in the table's settings panel beside the sound and
    // music entries above.
    static constexpr FixedText Settings_Leave{"Leave", "Напускане"};

    // Tournaments
    static constexpr FixedText Tournament_Place{"place", "място"};
    // One caption for the join, description, game list and room-choice panels. It is the label
    // only and holds no time.
    static constexpr FixedText Tournament_EndDate{"Time left", "Останало време"};
    static constexpr FixedText Tournament_About_DescriptionTitle_1{"Participation Conditions", "Условия за участие"};
    static constexpr FixedText Tournament_About_DescriptionTitle_2{"Prize fund", "Награден фонд"};
    static constexpr FixedText Tournament_History_TitleHistory{"TOURNAMENT HISTORY", "ИСТОРИЯ НА ТУРНИРА"};
    static constexpr FixedText Tournament_History_History{"HISTORY", "ИСТОРИЯ"};
    // Shared by the join pop-up and the description panel, so both buttons change together.
    static constexpr FixedText Tournament_Join_Join{"Join", "Присъедините"};
    static constexpr FixedText Tournament_Join_More{"More", "Повече"};
    // The list's position and reward captions are not here: they are overloaded functions of
    // LanguageManager, with one form in capitals and one in mixed case.
    static constexpr FixedText Tournament_GameList_Score{"Score", "Резултат"};
    static constexpr FixedText Tournament_GameList_Status{"STATUS", "СТАТУТ"};
    static constexpr FixedText Tournament_GameList_Play{"PLAY", "ИГРАЙ"};
    // Follows "+20 " or "+40 " in the room choice, so it has to read well after a number.
    static constexpr FixedText Tournament_GamePick_Points{"POINTS", "ТОЧКИ"};
    // Written to the unlock panel at every translation, without regard to the level reached.
    static constexpr FixedText ComingSoon{"COMING SOON", "ОЧАКВАЙТЕ СКОРО"};

    // Rating and update offers
    static constexpr FixedText RateUs_Rated{"Already rated", "Вече оценен"};
    // Comes out as "RATE US", while its neighbours keep the case in which they are stored.
    static constexpr UpperCasedText RateUs_Rate{"Rate us", "Оцени ни"};
    static constexpr FixedText RateUs_Later{"Not now", "Не сега"};
    static constexpr FixedText Update_Update{"Update", "Актуализирай"};
    static constexpr FixedText Update_Title{"New version", "Нова версия"};
    static constexpr FixedText Update_Text1{"Dear player", "Скъпи играч"};
    static constexpr FixedText Update_Text2{"We have got a new update.To improve the game quality and get more features use the update.", "Имаме нова актуализация. За подобряване на качеството на играта и за получавне на повече функции използвай актуализацията."};

    // Maintenance
    static constexpr FixedText Maintenance_Title{"SERVER WORKS", "СЪРВЪРЪТ РАБОТИ"};
    static constexpr FixedText Maintenance_Text1{"Dear players", "Скъпи играчи"};
    static constexpr FixedText Maintenance_Text2{"In order to make technical improvements the game will be stopped. The new version will be launched in a few minutes. We wish you a pleasant game.", "Заради технически подобрения играта ще бъде спряна. Новата версия ще се стартира след няколко минути. Пожеламе ви приятна игра."};

    // Advertisements
    static constexpr FixedText Ads_NotAvailable{"There is no available video at the moment. Please, try again later!", "В момента няма достъпно видео. Моля, опитайте пак по-късно!"};

    // VIP
    static constexpr FixedText VIP_Expired_Text{"Your VIP status has expired!", "Вашият VIP статус е изтекъл"};
    static constexpr FixedText VIP_Expired_Button{"BUY NOW", "КУПИ СЕГА"};
    static constexpr FixedText VIP_Required_Text{"Available only for VIP players", "Достъпно само за VIP играчи"};
    // The two captions belong to buttons 1 and 2 in that order, so swapping them here swaps what
    // the buttons say but not what they do.
    static constexpr FixedText VIP_Required_Button1{"INFO", "ИНФОРМАЦИЯ"};
    static constexpr FixedText VIP_Required_Button2{"BUY", "КУПИ"};
    static constexpr FixedText VIP_Buy_Flag{"BUY VIP STATUS", "КУПИ НА VIP СТАТУС"};
    // The lengths are wording only; a change of what is sold needs a matching edit in both
    // languages.
    static constexpr FixedText VIP_Buy_Week{"1 WEEK", "1 СЕДМИЦА"};
    static constexpr FixedText VIP_Buy_Month{"1 MONTH", "1 МЕСЕЦ"};
    static constexpr FixedText VIP_Buy_Year{"1 YEAR", "1 ГОДИНА"};
    // Title of the benefits panel. The benefits themselves are numbered and come from
    // VIP_Info_Text.
    static constexpr FixedText VIP_Info_Flag{"VIP status info", "ВИП статут информация"};
    static constexpr FixedText VIP_Info_Button{"BUY NOW", "КУПИ СЕГА"};
    static constexpr FixedText VIP_EditName_Save{"SAVE", "ЗАПАЗИ"};
    static constexpr FixedText VIP_EditName_Cancel{"CANCEL", "АНУЛИРАНЕ"};
    // Reads the same as Guest1_Placeholder but is a separate entry, so a correction to one does
    // not reach the other.
    static constexpr FixedText VIP_EditName_EnterNickname{"Enter your nickname", "Въведете своя прякор"};

    // Real-card gift form
    static constexpr FixedText RealCardOffer_SuccessTitle{"Thank you, your present is already on the way! :)", "Благодаря, Вашият подарък вече е на път! :)"};
    static constexpr FixedText RealCardOffer_CancelTitle{"Are you sure you want to cancel the delivery?", "Сигурни ли сте, че искате да отмените доставката?"};
    static constexpr FixedText RealCardOffer_CancelButton{"Cancel", "Анулиране"};
    static constexpr FixedText RealCardOffer_SubmitButton{"Submit", "Изпращане"};
    // The form has its own yes and no, so they can be reworded without touching the answers at the
    // table.
    static constexpr FixedText RealCardOffer_Yes{"YES", "ДА"};
    static constexpr FixedText RealCardOffer_No{"NO", "НЕ"};
    // The asterisk is part of the text in this and the following captions; nothing adds it later,
    // so a new field needs its own.
    static constexpr FixedText RealCardOffer_FullName{"First name, Last name*", "Име, фамилия*"};
    static constexpr FixedText RealCardOffer_Email{"Email*", "E-mail*"};
    // Meant for the country list, where the first option doubles as the placeholder.
    static constexpr FixedText RealCardOffer_Country{"Country*", "Държава*"};
    static constexpr FixedText RealCardOffer_City{"City*", "Град*"};
    static constexpr FixedText RealCardOffer_Address{"Address*", "Адрес*"};
    static constexpr FixedText RealCardOffer_ZIP{"ZIP*", "ZIP*"};
    static constexpr FixedText RealCardOffer_Phone{"Phone*", "Телефон*"};
    static constexpr FixedText RealCardOffer_Title{"You got a gift!", "Получихте подарък!"};
    static constexpr FixedText RealCardOffer_Fill{"Thank you for the purchase. You got cards as a present. For the delivery fill in below", "Благодаря за покупката. Вие получихте карти за подарък. За доставката попълнете долу"};
    // Contains a line feed and a carriage return between the words, so the caption is broken at a
    // fixed point and not by the width of its label.
    static constexpr FixedText RealCardOffer_PlayingCards{"Playing\n\rCards", "Карти\n\rЗа игра"};
    static constexpr FixedText RealCardOffer_Bonus{"Bonus", "Бонус"};

    // Badges
    static constexpr FixedText Badges_ViewAll{"View all", "Виж всички"};
    static constexpr FixedText Badges_ClaimButton{"CLAIM", "ИСКАНЕ"};
    static constexpr FixedText Badges_NextBadgeText{"Next achievement", "Следващо постижение"};
    static constexpr FixedText Badges_YourRewards{"Your rewards", "Вашите награди"};
    static constexpr FixedText Badges_LevelUpDescription{"Collect all badges and level up", "Съберете всички значки и вдигнете нивото си"};
    static constexpr FixedText Badges_AchievementText{"ACHIEVEMENTS", "ПОСТИЖЕНИЯ"};
    static constexpr FixedText Badges_PopupDescription{"Press the button below and claim your Rewards.", "Натиснете бутона по-долу и заявете своите Награди!"};
    // The 1 is written into the sentence. Other amounts go through Badges_RewardsCountTextPlural,
    // which fills in the number.
    static constexpr FixedText Badges_RewardsCountTextSingular{"You worked hard and got 1 New Badge!", "Вие работихте усилено и получихте 1 Нова Значка!"};
    // The button has a form for one reward and one for several; calling either entry does not look
    // at a count, so the choice lies with the caller.
    static constexpr FixedText Badges_ClaimRewardsButtonSingular{"CLAIM REWARD", "ПОИСКАЙ НАГРАДА"};
    static constexpr FixedText Badges_ClaimRewardsButtonPlural{"CLAIM REWARDS", "ПОИСКАЙ НАГРАДИ"};
    // Two bare nouns without a number, again for the caller to choose between.
    static constexpr FixedText Badges_BadgesTextPlural{"Badges", "Значки"};
    static constexpr FixedText Badges_BadgesTextSingular{"Badge", "Значка"};

    // Rewards
    static constexpr FixedText ChestPopUp{"Congratulations", "Честито!"};
    // clang-format on
};

}  // namespace orvenda
