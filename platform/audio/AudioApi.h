// The audio engine's C interface: output, streams (user, file, memory, file
// procedures, URL), syncs and the rest of the call set the audio wrappers use.
// Every handle is a 32-bit number that is never handed out twice in a run.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(__GNUC__)
#define KESTRUNE_AUDIO_API __attribute__((visibility("default")))
#else
#define KESTRUNE_AUDIO_API
#endif

typedef uint32_t BassDword;
typedef uint64_t BassQword;
typedef int BassBool;  // non-zero is true

typedef BassDword BassHStream;
typedef BassDword BassHChannel;  // any playable handle: stream, music, sample channel, recording
typedef BassDword BassHSync;
typedef BassDword BassHPlugin;
typedef BassDword BassHSample;
typedef BassDword BassHMusic;
typedef BassDword BassHRecord;
typedef BassDword BassHFx;

// ---- error codes (BASS_ErrorGetCode; per calling thread) --------------------
enum {
    BASS_ERR_OK = 0,
    BASS_ERR_MEM = 1,
    BASS_ERR_FILEOPEN = 2,
    BASS_ERR_DRIVER = 3,
    BASS_ERR_HANDLE = 5,
    BASS_ERR_FORMAT = 6,
    BASS_ERR_POSITION = 7,
    BASS_ERR_INIT = 8,
    BASS_ERR_ALREADY = 14,
    BASS_ERR_ILLTYPE = 19,
    BASS_ERR_ILLPARAM = 20,
    BASS_ERR_NO3D = 21,
    BASS_ERR_NOEAX = 22,
    BASS_ERR_DEVICE = 23,
    BASS_ERR_NOPLAY = 24,
    BASS_ERR_FREQ = 25,
    BASS_ERR_NOTFILE = 27,
    BASS_ERR_EMPTY = 31,
    BASS_ERR_NONET = 32,
    BASS_ERR_CREATE = 33,
    BASS_ERR_NOFX = 34,
    BASS_ERR_NOTAVAIL = 37,
    BASS_ERR_DECODE = 38,
    BASS_ERR_TIMEOUT = 40,
    BASS_ERR_FILEFORM = 41,
    BASS_ERR_CODEC = 44,
    BASS_ERR_ENDED = 45,
    BASS_ERR_UNKNOWN = -1
};

// ---- configuration options (BASS_GetConfig / BASS_SetConfig) ----------------
// GetConfig returns exactly the value last set; new values apply to streams
// opened afterwards.
enum {
    BASS_OPTION_PLAYBACK_BUFFER = 0,  // ms of decoded audio kept ahead of the output, default 500
    BASS_OPTION_NET_TIMEOUT = 11,     // connect and header time-out, ms, default 5000
    BASS_OPTION_NET_BUFFER = 12,      // download ring, ms at the stream's bit rate, default 5000
    BASS_OPTION_NET_PREBUFFER = 15,   // % of the ring filled before playback starts, default 75
    BASS_OPTION_NET_PLAYLIST = 21     // 0 = playlists are not followed, 1 = followed, default 0
};

// ---- device flags (BassDeviceInfo.flags) -----------------------------------
enum {
    BASS_DEVICEFLAG_ENABLED = 1,
    BASS_DEVICEFLAG_DEFAULT = 2,
    BASS_DEVICEFLAG_INIT = 4
};

// ---- stream, sample and channel flags --------------------------------------
enum {
    BASS_FLAG_LOOP = 0x2,
    BASS_FLAG_FLOAT = 0x100,           // the stream's samples are 32-bit floats (else 16-bit)
    BASS_FLAG_AUTOFREE = 0x40000,      // the engine frees the stream when it ends or stops
    BASS_FLAG_KEEP_STATUS = 0x800000   // URL streams: keep the header tags and download status
};

// A stream procedure's result: bytes written, with this bit when the stream ended.
#define BASS_STREAMPROC_END 0x80000000u

// BASS_StreamCreateFileUser's "system" argument.
enum {
    BASS_FILESYSTEM_NOBUFFER = 0,  // the engine reads the procedures as it decodes
    BASS_FILESYSTEM_BUFFER = 1     // accepted; read the same way
};

// ---- channel states (BASS_ChannelIsActive) ---------------------------------
enum {
    BASS_STATE_STOPPED = 0,  // also for a freed or unknown handle
    BASS_STATE_PLAYING = 1,
    BASS_STATE_STALLED = 2,  // playing, but out of data
    BASS_STATE_PAUSED = 3
};

// ---- channel attributes -----------------------------------------------------
enum {
    BASS_ATTRIB_FREQ = 1,  // Hz the channel is played at (0 = its own rate)
    BASS_ATTRIB_VOL = 2,   // 0..1
    BASS_ATTRIB_PAN = 3    // -1 (left) .. 1 (right)
};

// ---- position modes (GetLength, GetPosition, SetPosition) ------------------
enum { BASS_POSMODE_BYTE = 0 };  // bytes of the decoded sample format

// ---- file-position modes (BASS_StreamGetFilePosition) ----------------------
enum {
    BASS_FILEPOS_CURRENT = 0,    // decode position in the source bytes
    BASS_FILEPOS_DOWNLOAD = 1,   // bytes read or downloaded so far
    BASS_FILEPOS_END = 2,        // file length; for a URL stream, the download ring's size
    BASS_FILEPOS_START = 3,      // the offset the stream started at
    BASS_FILEPOS_CONNECTED = 4,  // URL streams: 1 while connected
    BASS_FILEPOS_BUFFER = 5      // bytes buffered, not yet decoded
};

// ---- sync types (BASS_ChannelSetSync) --------------------------------------
enum {
    BASS_SYNCTYPE_POS = 0,         // param = byte position
    BASS_SYNCTYPE_END = 2,         // the channel reached its end
    BASS_SYNCTYPE_META = 4,        // URL streams: a new metadata tag (tag 5)
    BASS_SYNCTYPE_FREE = 8,        // the channel is being freed
    BASS_SYNCTYPE_OGG_CHANGE = 12  // a new Ogg logical stream (tag 2 replaced)
};

// ---- tag types (BASS_ChannelGetTags) ---------------------------------------
enum {
    BASS_TAGTYPE_ID3 = 0,   // the 128-byte ID3v1 record
    BASS_TAGTYPE_OGG = 2,   // "KEY=value" strings, each zero-ended, then an empty one
    BASS_TAGTYPE_HTTP = 3,  // header lines, status line first, then an empty one
    BASS_TAGTYPE_ICY = 4,   // as HTTP, for a response whose status line begins with "ICY"
    BASS_TAGTYPE_META = 5   // one zero-ended text: "StreamTitle='...';StreamUrl='...';"
};

// ---- records ----------------------------------------------------------------
typedef struct BassDeviceInfo {
    const char* name;    // owned by the engine, valid until BASS_Free
    const char* driver;
    BassDword flags;     // BASS_DEVICEFLAG_*
} BassDeviceInfo;

typedef struct BassInfo {
    BassDword flags;
    BassDword hwsize;
    BassDword hwfree;
    BassDword freesam;
    BassDword free3d;
    BassDword minrate;
    BassDword maxrate;
    BassDword eax;
    BassDword minbuf;
    BassDword dsver;
    BassDword latency;   // ms
    BassDword initflags;
    BassDword speakers;
    BassDword freq;      // the output rate
} BassInfo;

typedef struct BassChannelInfo {
    BassDword freq;
    BassDword chans;
    BassDword flags;
    BassDword ctype;       // BASS_CTYPE_*
    BassDword origres;     // bits of the source's samples, 0 when unknown
    BassHPlugin plugin;    // the plug-in decoding it, 0 for a built-in decoder
    BassHSample sample;
    const char* filename;  // the file or URL, null for other streams; valid while the channel lives
} BassChannelInfo;

// BassChannelInfo.ctype: what a channel plays.
enum {
    BASS_CTYPE_STREAM = 1,  // a user stream
    BASS_CTYPE_MP3 = 2,
    BASS_CTYPE_VORBIS = 3,
    BASS_CTYPE_AAC = 4,     // from the AAC plug-in
    BASS_CTYPE_RECORD = 5
};

typedef struct BassSampleInfo {
    BassDword freq;
    float volume;
    float pan;
    BassDword flags;
    BassDword length;
    BassDword max;
    BassDword origres;
    BassDword chans;
    BassDword mingap;
    BassDword mode3d;
    float mindist;
    float maxdist;
    BassDword iangle;
    BassDword oangle;
    float outvol;
    BassDword vam;
    BassDword priority;
} BassSampleInfo;

typedef struct BassRecordInfo {
    BassDword flags;
    BassDword formats;
    BassDword inputs;
    BassBool singlein;
    BassDword freq;
} BassRecordInfo;

typedef struct Bass3DVector {
    float x;
    float y;
    float z;
} Bass3DVector;

// ---- callbacks (all run on engine threads, never the caller's) -------------
// Writes up to length bytes into buffer; returns the count, | BASS_STREAMPROC_END at the end.
typedef BassDword BassStreamProc(BassHStream handle, void* buffer, BassDword length, void* user);
// URL streams: each block of downloaded audio bytes (metadata cut out); a null
// buffer with length 0 when the download ends for good. Runs on the network thread.
typedef void BassDownloadProc(const void* buffer, BassDword length, void* user);
typedef void BassSyncProc(BassHSync sync, BassDword channel, BassDword data, void* user);
// Returns non-zero to keep recording, 0 to stop.
typedef BassBool BassRecordProc(BassHRecord handle, const void* buffer, BassDword length, void* user);

typedef void BassFileCloseProc(void* user);
typedef BassQword BassFileLenProc(void* user);
typedef BassDword BassFileReadProc(void* buffer, BassDword length, void* user);
typedef BassBool BassFileSeekProc(BassQword offset, void* user);

// In the order close, length, read, seek.
typedef struct BassFileProcs {
    BassFileCloseProc* close;
    BassFileLenProc* length;
    BassFileReadProc* read;
    BassFileSeekProc* seek;
} BassFileProcs;

// ---- set-up and configuration (real) ---------------------------------------
// device -1 = default output (falls back to no sound when none opens), 0 = no
// sound (a clocked mixer that writes nowhere), 1.. = the output devices.
// window and clsid are ignored.
KESTRUNE_AUDIO_API BassBool BASS_Init(int device, BassDword freq, BassDword flags, void* window, void* clsid);
// Stops and frees every channel and joins the engine's threads; a second call fails with INIT.
KESTRUNE_AUDIO_API BassBool BASS_Free(void);
KESTRUNE_AUDIO_API int BASS_ErrorGetCode(void);
KESTRUNE_AUDIO_API BassDword BASS_GetVersion(void);
KESTRUNE_AUDIO_API BassDword BASS_GetConfig(BassDword option);  // (BassDword)-1 with ILLTYPE for an unknown option
KESTRUNE_AUDIO_API BassBool BASS_SetConfig(BassDword option, BassDword value);
// Fails with DEVICE past the last device.
KESTRUNE_AUDIO_API BassBool BASS_GetDeviceInfo(BassDword device, BassDeviceInfo* info);
KESTRUNE_AUDIO_API BassBool BASS_GetInfo(BassInfo* info);
KESTRUNE_AUDIO_API BassBool BASS_SetDevice(BassDword device);
KESTRUNE_AUDIO_API BassDword BASS_GetDevice(void);  // (BassDword)-1 with INIT before BASS_Init
KESTRUNE_AUDIO_API float BASS_GetVolume(void);       // master volume 0..1, -1 on failure
KESTRUNE_AUDIO_API BassBool BASS_SetVolume(float volume);
KESTRUNE_AUDIO_API float BASS_GetCPU(void);          // % of real time spent mixing
KESTRUNE_AUDIO_API BassBool BASS_Start(void);
KESTRUNE_AUDIO_API BassBool BASS_Pause(void);        // pauses the output; BASS_Start resumes
KESTRUNE_AUDIO_API BassBool BASS_Stop(void);        // as BASS_Pause: channels keep their state
KESTRUNE_AUDIO_API BassBool BASS_Update(BassDword length);  // the mixer runs on its own; accepted
// A name in "name.dll" form maps to the module beside the program (libname.so),
// opened by absolute path only. 0 with FILEOPEN when it is missing, FILEFORM
// when it is not one of ours, ALREADY when loaded twice.
KESTRUNE_AUDIO_API BassHPlugin BASS_PluginLoad(const char* file, BassDword flags);

// ---- 3D and EAX (honest failures: NO3D / NOEAX) ----------------------------
KESTRUNE_AUDIO_API void BASS_Apply3D(void);
KESTRUNE_AUDIO_API BassBool BASS_Get3DFactors(float* distf, float* rollf, float* doppf);
KESTRUNE_AUDIO_API BassBool BASS_Set3DFactors(float distf, float rollf, float doppf);
KESTRUNE_AUDIO_API BassBool BASS_GetEAXParameters(BassDword* env, float* vol, float* decay, float* damp);
KESTRUNE_AUDIO_API BassBool BASS_SetEAXParameters(int env, float vol, float decay, float damp);

// ---- channels (real unless marked) -----------------------------------------
// Starts or resumes. restart non-zero also resumes a paused channel; on a
// stopped file stream it starts over from the beginning. A file stream that
// played to its end starts over either way; any other ended stream gives ENDED.
KESTRUNE_AUDIO_API BassBool BASS_ChannelPlay(BassDword handle, BassBool restart);
KESTRUNE_AUDIO_API BassBool BASS_ChannelPause(BassDword handle);
// A stream with BASS_FLAG_AUTOFREE, and a recording, is freed as well.
KESTRUNE_AUDIO_API BassBool BASS_ChannelStop(BassDword handle);
KESTRUNE_AUDIO_API BassDword BASS_ChannelIsActive(BassDword handle);  // BASS_STATE_*
// Peak of the last ~20 ms played, before volume: left in the low 16 bits,
// right in the high, each 0..32768; 0 while not playing. (BassDword)-1 with
// HANDLE for an unknown handle.
KESTRUNE_AUDIO_API BassDword BASS_ChannelGetLevel(BassDword handle);
// Null with NOTAVAIL when the channel has no such tag. The text stays valid
// through the next changes of that tag (a reader racing an engine thread
// never sees freed memory) and until the channel is freed.
KESTRUNE_AUDIO_API const char* BASS_ChannelGetTags(BassDword handle, BassDword tags);
KESTRUNE_AUDIO_API BassBool BASS_ChannelGetAttribute(BassDword handle, BassDword attrib, float* value);
KESTRUNE_AUDIO_API BassBool BASS_ChannelSetAttribute(BassDword handle, BassDword attrib, float value);
// Slides over time ms on an engine thread.
KESTRUNE_AUDIO_API BassBool BASS_ChannelSlideAttribute(BassDword handle, BassDword attrib, float value, BassDword time);
KESTRUNE_AUDIO_API BassBool BASS_ChannelIsSliding(BassDword handle, BassDword attrib);
KESTRUNE_AUDIO_API BassBool BASS_ChannelGetInfo(BassDword handle, BassChannelInfo* info);
// Lengths and positions in bytes of the stream's sample format; (BassQword)-1 on failure.
KESTRUNE_AUDIO_API BassQword BASS_ChannelGetLength(BassDword handle, BassDword mode);
KESTRUNE_AUDIO_API BassQword BASS_ChannelGetPosition(BassDword handle, BassDword mode);
KESTRUNE_AUDIO_API BassBool BASS_ChannelSetPosition(BassDword handle, BassQword pos, BassDword mode);  // files only (NOTFILE)
KESTRUNE_AUDIO_API double BASS_ChannelBytes2Seconds(BassDword handle, BassQword pos);
KESTRUNE_AUDIO_API BassQword BASS_ChannelSeconds2Bytes(BassDword handle, double pos);
// Sets the flags under mask (BASS_FLAG_LOOP, BASS_FLAG_AUTOFREE); returns the new flags.
KESTRUNE_AUDIO_API BassDword BASS_ChannelFlags(BassDword handle, BassDword flags, BassDword mask);
// Holds the channel's mixing off while locked.
KESTRUNE_AUDIO_API BassBool BASS_ChannelLock(BassDword handle, BassBool lock);
KESTRUNE_AUDIO_API BassDword BASS_ChannelGetDevice(BassDword handle);
KESTRUNE_AUDIO_API BassBool BASS_ChannelUpdate(BassDword handle, BassDword length);
// The procedure runs on the engine thread that saw the event, with
// (sync, channel, data, user); it may call back into the engine.
KESTRUNE_AUDIO_API BassHSync BASS_ChannelSetSync(BassDword handle, BassDword type, BassQword param, BassSyncProc* proc, void* user);
// Honest failures: GetData and SetLink NOTAVAIL, SetFX NOFX, the 3D calls NO3D.
KESTRUNE_AUDIO_API BassDword BASS_ChannelGetData(BassDword handle, void* buffer, BassDword length);
KESTRUNE_AUDIO_API BassBool BASS_ChannelSetLink(BassDword handle, BassDword chan);
KESTRUNE_AUDIO_API BassHFx BASS_ChannelSetFX(BassDword handle, BassDword type, int priority);
KESTRUNE_AUDIO_API BassBool BASS_ChannelSet3DPosition(BassDword handle, const Bass3DVector* pos, const Bass3DVector* orient, const Bass3DVector* vel);
KESTRUNE_AUDIO_API BassBool BASS_ChannelGet3DPosition(BassDword handle, Bass3DVector* pos, Bass3DVector* orient, Bass3DVector* vel);
KESTRUNE_AUDIO_API BassBool BASS_ChannelSet3DAttributes(BassDword handle, int mode, float min, float max, int iangle, int oangle, float outvol);
KESTRUNE_AUDIO_API BassBool BASS_ChannelGet3DAttributes(BassDword handle, BassDword* mode, float* min, float* max, BassDword* iangle, BassDword* oangle, float* outvol);

// ---- streams (real) ---------------------------------------------------------
// A user stream: proc fills buffers on the decode thread. chans 1 or 2;
// BASS_FLAG_FLOAT for float samples, else 16-bit.
KESTRUNE_AUDIO_API BassHStream BASS_StreamCreate(BassDword freq, BassDword chans, BassDword flags, BassStreamProc* proc, void* user);
// mem 0: file is a path (8-bit); mem 1: file points at length bytes that stay valid while the stream lives.
// length 0 = to the end of the file. MP3, Ogg Vorbis, and AAC once the plug-in is loaded.
KESTRUNE_AUDIO_API BassHStream BASS_StreamCreateFile(BassBool mem, const void* file, BassQword offset, BassQword length, BassDword flags);
// procs are copied; close is called when the stream is freed.
KESTRUNE_AUDIO_API BassHStream BASS_StreamCreateFileUser(BassDword system, BassDword flags, const BassFileProcs* procs, void* user);
// http and https only (FILEOPEN otherwise, also for a playlist entry); blocks
// until the headers are in and the format is known, TIMEOUT when that takes
// longer than the network time-out. Sends "Icy-MetaData: 1"; proxies come from
// the environment. The stream reconnects by itself when a live server closes.
KESTRUNE_AUDIO_API BassHStream BASS_StreamCreateURL(const char* url, BassDword offset, BassDword flags, BassDownloadProc* proc, void* user);
// After it returns no procedure of the stream runs again.
KESTRUNE_AUDIO_API BassBool BASS_StreamFree(BassHStream handle);
// BASS_FILEPOS_*; (BassQword)-1 on failure.
KESTRUNE_AUDIO_API BassQword BASS_StreamGetFilePosition(BassHStream handle, BassDword mode);

// ---- samples and music (honest failures) -----------------------------------
// SampleLoad / MusicLoad: FILEOPEN for a missing file, else NOTAVAIL; SampleCreate NOTAVAIL;
// the others HANDLE (no sample or music handle is ever made).
KESTRUNE_AUDIO_API BassHSample BASS_SampleCreate(BassDword length, BassDword freq, BassDword chans, BassDword max, BassDword flags);
KESTRUNE_AUDIO_API BassHSample BASS_SampleLoad(BassBool mem, const void* file, BassQword offset, BassDword length, BassDword max, BassDword flags);
KESTRUNE_AUDIO_API BassBool BASS_SampleFree(BassHSample handle);
KESTRUNE_AUDIO_API BassBool BASS_SampleStop(BassHSample handle);
KESTRUNE_AUDIO_API BassHChannel BASS_SampleGetChannel(BassHSample handle, BassBool onlynew);
KESTRUNE_AUDIO_API BassBool BASS_SampleGetInfo(BassHSample handle, BassSampleInfo* info);
KESTRUNE_AUDIO_API BassBool BASS_SampleGetData(BassHSample handle, void* buffer);
KESTRUNE_AUDIO_API BassBool BASS_SampleSetData(BassHSample handle, const void* buffer);
KESTRUNE_AUDIO_API BassHMusic BASS_MusicLoad(BassBool mem, const void* file, BassQword offset, BassDword length, BassDword flags, BassDword freq);
KESTRUNE_AUDIO_API BassBool BASS_MusicFree(BassHMusic handle);

// ---- recording (real: one "Silence" input) ---------------------------------
// Device 0 is the silence input. RecordStart calls proc with zeroed 16-bit
// buffers every ~100 ms on an engine thread until it returns 0 or the
// recording is freed (BASS_ChannelStop, BASS_RecordFree, BASS_Free).
KESTRUNE_AUDIO_API BassBool BASS_RecordInit(int device);
KESTRUNE_AUDIO_API BassBool BASS_RecordFree(void);
KESTRUNE_AUDIO_API BassDword BASS_RecordGetDevice(void);
KESTRUNE_AUDIO_API BassBool BASS_RecordSetDevice(BassDword device);
KESTRUNE_AUDIO_API BassBool BASS_RecordGetInfo(BassRecordInfo* info);
KESTRUNE_AUDIO_API const char* BASS_RecordGetInputName(int input);  // null past the last input
KESTRUNE_AUDIO_API BassDword BASS_RecordGetInput(int input, float* volume);
KESTRUNE_AUDIO_API BassBool BASS_RecordSetInput(int input, BassDword flags, float volume);
KESTRUNE_AUDIO_API BassHRecord BASS_RecordStart(BassDword freq, BassDword chans, BassDword flags, BassRecordProc* proc, void* user);

// ---- effects (honest failures: no effect handle is ever made, HANDLE) ------
KESTRUNE_AUDIO_API BassBool BASS_FXReset(BassHFx handle);
KESTRUNE_AUDIO_API BassBool BASS_FXSetParameters(BassHFx handle, const void* params);
KESTRUNE_AUDIO_API BassBool BASS_FXGetParameters(BassHFx handle, void* params);

#ifdef __cplusplus
}
#endif
