// The reference program the codec is checked against: the runtime's own BinaryFormatter writes the fixture
// streams of every save record (and a few streams of forms and slips other writers leave) and reads back whatever
// the game's writer produced.
//   Clamber.exe fixtures DIR     writes DIR/<name>.nrbf and DIR/<name>.txt (the record as a dump) for every fixture
//   Clamber.exe dump FILE        reads FILE and prints the record as a dump
// A dump has one line per value, "path = value", in field declaration order; tests produce the same text from
// the game's records, so two dumps compare equal exactly when the records do.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class Program
{
    public static int Main(string[] args)
    {
        try
        {
            if (args.Length == 2 && args[0] == "fixtures")
            {
                WriteFixtures(args[1]);
                return 0;
            }
            if (args.Length == 2 && args[0] == "dump")
            {
                var output = new StreamWriter(Console.OpenStandardOutput(), new UTF8Encoding(false));
                output.NewLine = "\n";
                output.Write(Dump(Read(File.ReadAllBytes(args[1]))));
                output.Flush();
                return 0;
            }
            Console.Error.WriteLine("usage: Clamber.exe fixtures DIR | dump FILE");
            return 2;
        }
        catch (Exception e)
        {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
    }

    static BinaryFormatter Formatter()
    {
        return new BinaryFormatter { SurrogateSelector = Surrogates.Build() };
    }

    static byte[] Write(object record)
    {
        using (var stream = new MemoryStream())
        {
            Formatter().Serialize(stream, record);
            return stream.ToArray();
        }
    }

    static object Read(byte[] bytes)
    {
        using (var stream = new MemoryStream(bytes))
        {
            object record = Formatter().Deserialize(stream);
            if (stream.Position != stream.Length)
                throw new SerializationException("bytes left after the message end");
            return record;
        }
    }

    // ---- dumps ----

    public static string Dump(object root)
    {
        var text = new StringBuilder();
        DumpValue(text, "root", root);
        return text.ToString();
    }

    static void DumpValue(StringBuilder text, string path, object value)
    {
        text.Append(path).Append(" = ");
        if (value == null)
        {
            text.Append("null\n");
            return;
        }
        Type type = value.GetType();
        if (type == typeof(string))
            text.Append("string \"").Append(Escape((string)value)).Append("\"\n");
        else if (type == typeof(int))
            text.Append("int32 ").Append(((int)value).ToString(CultureInfo.InvariantCulture)).Append('\n');
        else if (type == typeof(bool))
            text.Append("bool ").Append((bool)value ? "true" : "false").Append('\n');
        else if (type == typeof(float))
            text.Append("float 0x").Append(BitConverter.ToUInt32(BitConverter.GetBytes((float)value), 0).ToString("x8")).Append('\n');
        else if (type == typeof(DateTime))
        {
            var date = (DateTime)value;
            text.Append("datetime ").Append(date.Ticks.ToString(CultureInfo.InvariantCulture)).Append(' ')
                .Append(((int)date.Kind).ToString(CultureInfo.InvariantCulture)).Append('\n');
        }
        else if (type.IsEnum)
            text.Append("enum ").Append(type.FullName).Append(' ')
                .Append(Convert.ToInt32(value).ToString(CultureInfo.InvariantCulture)).Append('\n');
        else if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(List<>))
        {
            var list = (IList)value;
            text.Append("list ").Append(list.Count.ToString(CultureInfo.InvariantCulture)).Append('\n');
            for (int i = 0; i < list.Count; i++)
                DumpValue(text, path + "[" + i.ToString(CultureInfo.InvariantCulture) + "]", list[i]);
        }
        else
        {
            text.Append("record ").Append(type.FullName).Append('\n');
            var fields = type.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic)
                             .OrderBy(f => f.MetadataToken);
            foreach (FieldInfo field in fields)
                DumpValue(text, path + "." + field.Name, field.GetValue(value));
        }
    }

    static string Escape(string s)
    {
        var text = new StringBuilder();
        foreach (char c in s)
        {
            if (c < 0x20 || c == 0x7f || c == '"' || c == '\\')
                text.Append("\\u").Append(((int)c).ToString("x4"));
            else
                text.Append(c);
        }
        return text.ToString();
    }

    // ---- fixtures ----

    // A list as one built from a finished collection holds: no spare capacity, never modified.
    static List<T> Exact<T>(params T[] items)
    {
        return new List<T>(items);
    }

    // A list as one grown item by item holds: spare capacity, a modification count. Fixtures with such lists are named
    // "<key>.grown"; every other fixture except "<key>.shared" is exactly what the game's writer produces.
    static List<T> Grown<T>(params T[] items)
    {
        var list = new List<T>();
        foreach (T item in items)
            list.Add(item);
        return list;
    }

    static PaymentService.Entry Currency(ECurrencyType type, int amount)
    {
        return new PaymentService.Entry { CurrencyType = type, Amount = amount };
    }

    static LevelsStatusData.RoadmapEntry Roadmap(string name, List<StarsCount> stars)
    {
        return new LevelsStatusData.RoadmapEntry { Roadmap = name, Data = new RoadmapStatusData { Stars = stars } };
    }

    static CoinSaveEntry Coin(int id, bool collected)
    {
        return new CoinSaveEntry { Id = id, Collected = collected };
    }

    static List<StarsCount> Ratings(int count, int seed)
    {
        var stars = new StarsCount[count];
        for (int i = 0; i < count; i++)
            stars[i] = (StarsCount)((i * 7 + seed) % 4);
        return Exact(stars);
    }

    static IEnumerable<KeyValuePair<string, object>> Fixtures()
    {
        Func<string, object, KeyValuePair<string, object>> F = (name, record) => new KeyValuePair<string, object>(name, record);

        yield return F("Currencies.default", new PaymentService.Data {
            Currencies = Exact(Currency(ECurrencyType.Money, 0), Currency(ECurrencyType.Coins, 0)) });
        yield return F("Currencies.varied", new PaymentService.Data {
            Currencies = Exact(Currency(ECurrencyType.Coins, 1500), Currency(ECurrencyType.Money, -20),
                               Currency(ECurrencyType.Coins, int.MaxValue), Currency(ECurrencyType.Money, int.MinValue),
                               Currency((ECurrencyType)7, 3)) });
        yield return F("Currencies.grown", new PaymentService.Data {
            Currencies = Grown(Currency(ECurrencyType.Money, 0), Currency(ECurrencyType.Coins, 0),
                               Currency(ECurrencyType.Coins, 250), Currency(ECurrencyType.Coins, 300),
                               Currency(ECurrencyType.Coins, 350)) });
        yield return F("Currencies.empty", new PaymentService.Data { Currencies = Exact<PaymentService.Entry>() });

        yield return F("BoughtItems.empty", new ContentUnlockManager.Data { Items = Exact<string>() });
        // The repeated literal is one string object, so the writer shares it by reference.
        yield return F("BoughtItems.several", new ContentUnlockManager.Data {
            Items = Exact("skin_fox", "скин_ёжик", "", "skin_fox", "booster_magnet_x2", "日本") });
        yield return F("BoughtItems.grown", new ContentUnlockManager.Data { Items = Grown("skin_fox", "skin_owl", "skin_cat") });

        yield return F("Skin.null", new PlayerSkinService.Data { Skin = null });
        yield return F("Skin.cyrillic", new PlayerSkinService.Data { Skin = "Лиса \"рыжая\"\t\\" });
        yield return F("Skin.empty", new PlayerSkinService.Data { Skin = "" });

        yield return F("Roadmaps.empty", new LevelsStatusData.Data { RoadmapsSaveData = Exact<LevelsStatusData.RoadmapEntry>() });
        // Two empty rating lists share the runtime's one empty array.
        yield return F("Roadmaps.varied", new LevelsStatusData.Data {
            RoadmapsSaveData = Exact(Roadmap("Jungle", Exact(StarsCount.Three, StarsCount.Two, StarsCount.One, StarsCount.Zero, (StarsCount)9)),
                                     Roadmap("Snow", Exact<StarsCount>()),
                                     Roadmap(null, Exact<StarsCount>()),
                                     Roadmap("Джунгли", Exact(StarsCount.One))) });
        yield return F("Roadmaps.grown", new LevelsStatusData.Data {
            RoadmapsSaveData = Grown(Roadmap("Jungle", Grown(StarsCount.Two, StarsCount.Three)), Roadmap("Snow", Grown<StarsCount>())) });
        // One rating object referred to from two entries.
        var shared = new RoadmapStatusData { Stars = Exact(StarsCount.One, StarsCount.Two) };
        yield return F("Roadmaps.shared", new LevelsStatusData.Data {
            RoadmapsSaveData = Exact(new LevelsStatusData.RoadmapEntry { Roadmap = "Jungle", Data = shared },
                                     new LevelsStatusData.RoadmapEntry { Roadmap = "Snow", Data = shared }) });
        yield return F("Roadmaps.large", new LevelsStatusData.Data {
            RoadmapsSaveData = Exact(Roadmap("Jungle", Ratings(30, 1)), Roadmap("Snow", Ratings(30, 2)),
                                     Roadmap("MoneyLevel", Ratings(30, 3))) });

        yield return F("Walkthrough.default", new WalkthroughService.Data());
        yield return F("Walkthrough.set", new WalkthroughService.Data { Roadmap = "Snow", Level = 12 });

        yield return F("MoneyLevelProgress.six", new MoneyLevelProgressService.Data { Progress = 6 });
        yield return F("MoneyLevelProgress.negative", new MoneyLevelProgressService.Data { Progress = -70000 });

        yield return F("WinterPopupNotify.false", new WinterLevelNotifyService.SaveData { popupWasAlreadyShowing = false });
        yield return F("WinterPopupNotify.true", new WinterLevelNotifyService.SaveData { popupWasAlreadyShowing = true });

        yield return F("Meta_Jungle_4.set", new LevelMetaData { Segment = 2, Money = 35 });
        yield return F("Meta_Snow_11.negative", new LevelMetaData { Segment = -1, Money = -300 });

        yield return F("Jungle_4_2.default", new LevelSaveData {
            UsedCheckPoints = Exact<int>(), CoinsSave = Exact<CoinSaveEntry>() });
        yield return F("Jungle_4_2.set", new LevelSaveData {
            UsedCheckPoints = Exact(3, 7, -2),
            CoinsSave = Exact(Coin(12, true), Coin(13, false), Coin(-4, true), Coin(int.MaxValue, false)),
            CheckPointId = 7, Coins = 41 });
        yield return F("Snow_2_1.grown", new LevelSaveData {
            UsedCheckPoints = Grown(5), CoinsSave = Grown(Coin(1, true), Coin(2, true)), CheckPointId = 5, Coins = -1 });

        yield return F("DailyRewards.local", new DailyRewardService.SaveData {
            UpdateTime = new DateTime(2024, 2, 29, 23, 59, 0, DateTimeKind.Local).AddTicks(1234567) });
        yield return F("DailyRewards.utc", new DailyRewardService.SaveData {
            UpdateTime = new DateTime(1999, 12, 31, 0, 0, 0, DateTimeKind.Utc) });
        yield return F("DailyRewards.limits", new DailyRewardService.SaveData { UpdateTime = DateTime.MaxValue });

        yield return F("TutorialCompletion.partial", new TutorialCompletionService.Data { IsCompleted = true, IsNotified = false });
        yield return F("TutorialCompletion.done", new TutorialCompletionService.Data { IsCompleted = true, IsNotified = true });

        yield return F("YoungMode.child", new YoungModeService.Data { Age = 12 });
        yield return F("YoungMode.adult", new YoungModeService.Data { Age = 47 });

        yield return F("SurrogateSample.values", new SurrogateSample {
            Position = new Engine.Vector2(1.5f, -2.25f),
            Scale = new Engine.Vector3(1f, 2f, float.MaxValue),
            Bounds = new Engine.Vector4(-0f, float.Epsilon, float.NaN, float.PositiveInfinity),
            Tint = new Engine.Color(0.1f, 0.2f, 0.3f, 1f),
            Rotation = new Engine.Quaternion(0f, 0f, 0.70710677f, 0.70710677f),
            Path = Exact(new Engine.Vector2(0f, 0f), new Engine.Vector2(3f, 4f)) });
    }

    static IEnumerable<KeyValuePair<string, object>> SurrogateFixtures()
    {
        yield return new KeyValuePair<string, object>("SurrogatePath.values", new SurrogatePath {
            Name = "route", Points = Exact(new Engine.Vector2(1f, 2f), new Engine.Vector2(-3f, 0.5f)) });
    }

    // ---- fixtures of what other writers leave ----
    // Streams the standard reader reads but the game's writer never writes, each with the dump of the record the
    // game's reader must read from it.

    // Writes an entry's currency as the Int32 underneath it, as a writer that saw the field as a number would.
    sealed class CurrencyAsNumber : ISerializationSurrogate
    {
        public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
        {
            var entry = (PaymentService.Entry)obj;
            info.AddValue("CurrencyType", (int)entry.CurrencyType);
            info.AddValue("Amount", entry.Amount);
        }

        public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
        {
            throw new NotSupportedException();
        }
    }

    static byte[] WriteEnumsAsNumbers(object record)
    {
        var selector = Surrogates.Build();
        selector.AddSurrogate(typeof(PaymentService.Entry), new StreamingContext(StreamingContextStates.All), new CurrencyAsNumber());
        using (var stream = new MemoryStream())
        {
            new BinaryFormatter { SurrogateSelector = selector }.Serialize(stream, record);
            return stream.ToArray();
        }
    }

    // The stream with the UTF-8 of `marker` replaced by `bytes`, as damage on the disk or a careless writer leaves
    // it: a string that is no longer well-formed UTF-8.
    static byte[] Patched(byte[] stream, string marker, byte[] bytes)
    {
        byte[] find = Encoding.UTF8.GetBytes(marker);
        if (find.Length != bytes.Length)
            throw new ArgumentException("a patch must keep the length");
        for (int at = 0; at + find.Length <= stream.Length; at++)
        {
            int matched = 0;
            while (matched < find.Length && stream[at + matched] == find[matched])
                matched++;
            if (matched < find.Length)
                continue;
            var result = (byte[])stream.Clone();
            Array.Copy(bytes, 0, result, at, bytes.Length);
            return result;
        }
        throw new ArgumentException("no " + marker + " in the stream");
    }

    struct ForeignFixture
    {
        public string Name;
        public byte[] Stream;
        public string Dump;
    }

    static IEnumerable<ForeignFixture> ForeignFixtures()
    {
        // Read by the standard reader as the enumeration it stands for.
        var wallet = new PaymentService.Data { Currencies = Exact(Currency(ECurrencyType.Coins, 1500), Currency(ECurrencyType.Money, 3)) };
        byte[] numbers = WriteEnumsAsNumbers(wallet);
        if (Dump(Read(numbers)) != Dump(wallet))
            throw new SerializationException("Currencies.intenum does not read back as written");
        yield return new ForeignFixture { Name = "Currencies.intenum", Stream = numbers, Dump = Dump(wallet) };

        // A list of strings holding nulls, one alone and a run: the game's reader drops them and keeps the rest.
        yield return new ForeignFixture {
            Name = "BoughtItems.nulls",
            Stream = Write(new ContentUnlockManager.Data { Items = Exact("skin_fox", null, "skin_owl", null, null, "skin_cat") }),
            Dump = Dump(new ContentUnlockManager.Data { Items = Exact("skin_fox", "skin_owl", "skin_cat") }) };

        // Ill-formed UTF-8, which the standard reader refuses: the game's reader reads one U+FFFD in place of a lone
        // bad byte, and one in place of a sequence cut short.
        yield return new ForeignFixture {
            Name = "BoughtItems.badutf8",
            Stream = Patched(Write(new ContentUnlockManager.Data { Items = Exact("skin_fox", "skin_~owl") }),
                             "skin_~owl", new byte[] { 0x73, 0x6B, 0x69, 0x6E, 0x5F, 0xFF, 0x6F, 0x77, 0x6C }),
            Dump = Dump(new ContentUnlockManager.Data { Items = Exact("skin_fox", "skin_\uFFFDowl") }) };
        yield return new ForeignFixture {
            Name = "Skin.badutf8",
            Stream = Patched(Write(new PlayerSkinService.Data { Skin = "Fox~~x" }), "Fox~~x",
                             new byte[] { 0x46, 0x6F, 0x78, 0xE2, 0x82, 0x78 }),
            Dump = Dump(new PlayerSkinService.Data { Skin = "Fox\uFFFDx" }) };
    }

    static void WriteFixtures(string dir)
    {
        Directory.CreateDirectory(dir);
        var fixtures = new List<ForeignFixture>();
        foreach (var fixture in Fixtures().Concat(SurrogateFixtures()))
        {
            byte[] bytes = Write(fixture.Value);
            string dump = Dump(fixture.Value);
            if (Dump(Read(bytes)) != dump)
                throw new SerializationException(fixture.Key + " does not read back as written");
            fixtures.Add(new ForeignFixture { Name = fixture.Key, Stream = bytes, Dump = dump });
        }
        foreach (var fixture in fixtures.Concat(ForeignFixtures()))
        {
            File.WriteAllBytes(Path.Combine(dir, fixture.Name + ".nrbf"), fixture.Stream);
            File.WriteAllText(Path.Combine(dir, fixture.Name + ".txt"), fixture.Dump, new UTF8Encoding(false));
        }
    }
}
