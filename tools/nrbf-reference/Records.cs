// Every save record of the game, shaped as the game writes it: the same type names, the same fields in the same
// order. The assembly is named "Clamber" with version 1.0.0.0, the library name the game's writer emits.
using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.Serialization;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public enum ECurrencyType { Money = 0, Coins = 1 }

[Serializable]
public enum StarsCount { Zero = 0, One = 1, Two = 2, Three = 3 }

public class PaymentService
{
    [Serializable]
    public class Data
    {
        public List<Entry> Currencies = new List<Entry>();
    }

    [Serializable]
    public class Entry
    {
        public ECurrencyType CurrencyType;
        public int Amount;
    }
}

public class ContentUnlockManager
{
    [Serializable]
    public class Data
    {
        public List<string> Items = new List<string>();
    }
}

public class PlayerSkinService
{
    [Serializable]
    public class Data
    {
        public string Skin;
    }
}

[Serializable]
public class RoadmapStatusData
{
    private List<StarsCount> _starsCount = new List<StarsCount>();

    public List<StarsCount> Stars { get { return _starsCount; } set { _starsCount = value; } }
}

public class LevelsStatusData
{
    [Serializable]
    public class Data
    {
        public List<RoadmapEntry> RoadmapsSaveData = new List<RoadmapEntry>();
    }

    [Serializable]
    public class RoadmapEntry
    {
        public string Roadmap;
        public RoadmapStatusData Data;
    }
}

public class WalkthroughService
{
    [Serializable]
    public class Data
    {
        public string Roadmap;
        public int Level = -1;
    }
}

public class MoneyLevelProgressService
{
    [Serializable]
    public class Data
    {
        public int Progress;
    }
}

public class WinterLevelNotifyService
{
    [Serializable]
    public class SaveData
    {
        public bool popupWasAlreadyShowing;
    }
}

[Serializable]
public struct LevelMetaData
{
    public int Segment;
    public int Money;
}

[Serializable]
public struct CoinSaveEntry
{
    public int Id;
    public bool Collected;
}

[Serializable]
public class LevelSaveData
{
    public List<int> UsedCheckPoints = new List<int>();
    public List<CoinSaveEntry> CoinsSave = new List<CoinSaveEntry>();
    public int CheckPointId;
    public int Coins;
}

public class DailyRewardService
{
    [Serializable]
    public class SaveData
    {
        public DateTime UpdateTime;
    }
}

public class TutorialCompletionService
{
    [Serializable]
    public class Data
    {
        public bool IsCompleted;
        public bool IsNotified;
    }
}

public class YoungModeService
{
    [Serializable]
    public class Data
    {
        public int Age;
    }
}

// No save record holds an engine value type yet; this one exists so that the surrogates are checked both ways.
[Serializable]
public class SurrogateSample
{
    public Engine.Vector2 Position;
    public Engine.Vector3 Scale;
    public Engine.Vector4 Bounds;
    public Engine.Color Tint;
    public Engine.Quaternion Rotation;
    public List<Engine.Vector2> Path = new List<Engine.Vector2>();
}

// Its engine values sit only inside a list, so the engine's library is first named by the list's items.
[Serializable]
public class SurrogatePath
{
    public string Name;
    public List<Engine.Vector2> Points = new List<Engine.Vector2>();
}

public sealed class Vector2_SS : ISerializationSurrogate
{
    public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
    {
        var v = (Engine.Vector2)obj;
        info.AddValue("x", v.x);
        info.AddValue("y", v.y);
    }

    public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
    {
        return new Engine.Vector2(info.GetSingle("x"), info.GetSingle("y"));
    }
}

public sealed class Vector3_SS : ISerializationSurrogate
{
    public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
    {
        var v = (Engine.Vector3)obj;
        info.AddValue("x", v.x);
        info.AddValue("y", v.y);
        info.AddValue("z", v.z);
    }

    public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
    {
        return new Engine.Vector3(info.GetSingle("x"), info.GetSingle("y"), info.GetSingle("z"));
    }
}

public sealed class Vector4_SS : ISerializationSurrogate
{
    public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
    {
        var v = (Engine.Vector4)obj;
        info.AddValue("x", v.x);
        info.AddValue("y", v.y);
        info.AddValue("z", v.z);
        info.AddValue("w", v.w);
    }

    public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
    {
        return new Engine.Vector4(info.GetSingle("x"), info.GetSingle("y"), info.GetSingle("z"), info.GetSingle("w"));
    }
}

public sealed class Color_SS : ISerializationSurrogate
{
    public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
    {
        var c = (Engine.Color)obj;
        info.AddValue("r", c.r);
        info.AddValue("g", c.g);
        info.AddValue("b", c.b);
        info.AddValue("a", c.a);
    }

    public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
    {
        return new Engine.Color(info.GetSingle("r"), info.GetSingle("g"), info.GetSingle("b"), info.GetSingle("a"));
    }
}

public sealed class Quaternion_SS : ISerializationSurrogate
{
    public void GetObjectData(object obj, SerializationInfo info, StreamingContext context)
    {
        var q = (Engine.Quaternion)obj;
        info.AddValue("x", q.x);
        info.AddValue("y", q.y);
        info.AddValue("z", q.z);
        info.AddValue("w", q.w);
    }

    public object SetObjectData(object obj, SerializationInfo info, StreamingContext context, ISurrogateSelector selector)
    {
        return new Engine.Quaternion(info.GetSingle("x"), info.GetSingle("y"), info.GetSingle("z"), info.GetSingle("w"));
    }
}

public static class Surrogates
{
    public static SurrogateSelector Build()
    {
        var selector = new SurrogateSelector();
        var all = new StreamingContext(StreamingContextStates.All);
        selector.AddSurrogate(typeof(Engine.Vector2), all, new Vector2_SS());
        selector.AddSurrogate(typeof(Engine.Vector3), all, new Vector3_SS());
        selector.AddSurrogate(typeof(Engine.Vector4), all, new Vector4_SS());
        selector.AddSurrogate(typeof(Engine.Color), all, new Color_SS());
        selector.AddSurrogate(typeof(Engine.Quaternion), all, new Quaternion_SS());
        return selector;
    }
}
